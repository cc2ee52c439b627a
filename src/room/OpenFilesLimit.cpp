/*
 * The limit is set once, in a function-local static whose initialization C++ makes thread-safe.
 * Its result is returned to every caller.
 */
#include "room/OpenFilesLimit.h"

#include <sys/resource.h>

bool raiseOpenFilesLimit()
{
    static const bool raised = [] {
        rlimit limit{};
        if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
            return false;
        limit.rlim_cur = limit.rlim_max;
        return setrlimit(RLIMIT_NOFILE, &limit) == 0;
    }();
    return raised;
}
