#pragma once
// Writes beyond a size fail as on a full disk (a short write, then "File too large"), for as long as this
// lives. The limit binds root too.

#include <sys/resource.h>

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    // Whether the limit is in force.
    bool active() const { return applied; }
    // For a child process, between fork and exec: the limit, with the signal that would kill it ignored.
    static void applyToThisProcess(rlim_t bytes);

private:
    rlimit previous{};
    void (*previousHandler)(int);
    bool applied = false;
};
