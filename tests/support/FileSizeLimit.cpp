/*
 * Sets the soft RLIMIT_FSIZE for a scope and restores the earlier limit and SIGXFSZ handler on
 * destruction; with SIGXFSZ ignored, a write past the limit fails instead of killing the process.
 * stopsChildAt instead puts the default handler back in a forked child, so the kernel kills it.
 */
#include "support/FileSizeLimit.h"

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

FileSizeLimit::FileSizeLimit(rlim_t bytes) : previousHandler(std::signal(SIGXFSZ, SIG_IGN))
{
    // When the limit cannot be read nothing is applied and active() is false; the handler is still
    // restored.
    if (getrlimit(RLIMIT_FSIZE, &previous) != 0)
        return;
    rlimit limited = previous;
    // Only the soft limit changes; the hard limit stays, so the old value can be set again.
    limited.rlim_cur = bytes;
    applied = setrlimit(RLIMIT_FSIZE, &limited) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    if (applied)
        setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
}

void FileSizeLimit::applyToThisProcess(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited{};
    getrlimit(RLIMIT_FSIZE, &limited);
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
}

bool FileSizeLimit::stopsChildAt(rlim_t bytes, const std::function<void()> &work)
{
    const pid_t child = fork();
    if (child == 0) {
        applyToThisProcess(bytes);
        std::signal(SIGXFSZ, SIG_DFL);
        work();
        _exit(0);
    }
    int status = 0;
    // False too when fork fails or the child exits normally or dies of another signal.
    return child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}
