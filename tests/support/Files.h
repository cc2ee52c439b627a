#pragma once
// Files for tests: fixtures written in one call, and a full disk on demand.

#include <QByteArray>
#include <QString>

#include <sys/resource.h>

// Writes `bytes` as the whole of the file `path`; false when that fails.
[[nodiscard]] bool writeFile(const QString &path, const QByteArray &bytes);

// The whole file, or "(unreadable)".
QByteArray fileBytes(const QString &path);

// While this lives, this process's writes beyond `bytes` into any file fail as on a full disk: first a
// short write, then an error. Root is held to it too.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    // Whether the limit is in force.
    bool active() const { return applied; }

private:
    rlimit previous{};
    void (*previousHandler)(int);
    bool applied = false;
};
