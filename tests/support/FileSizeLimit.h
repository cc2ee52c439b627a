#pragma once
// Writes beyond a size fail as on a full disk (a short write, then "File too large"), for as long as this
// lives. The limit binds root too.

#include <sys/resource.h>

#include <functional>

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
    // Runs `work` in a child process that the kernel stops dead (SIGXFSZ) the moment it writes past `bytes` of
    // any file, as a kill or a power cut would; true when it was stopped so.
    static bool stopsChildAt(rlim_t bytes, const std::function<void()> &work);

private:
    rlimit previous{};
    void (*previousHandler)(int);
    bool applied = false;
};
