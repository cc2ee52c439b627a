#pragma once
// The lock files beside a game's file: its Caller's and its save's. Besides the lock of a process that is gone
// (which QLockFile takes over itself with a stale time of 0), a lock that names no process and is older than a
// few seconds is taken over: a kill between the making of the file and the writing of its process id leaves it
// empty, and with a stale time of 0 QLockFile would never clear it.

#include <QLockFile>
#include <QString>

// Takes `lock` (its stale time 0), waiting at most `waitMs` for a living holder to let it go.
bool takeLock(QLockFile &lock, int waitMs);

// True when a lock file stands at `path` and would be taken over: its process is gone, or it names none and
// is old.
bool lockAbandoned(const QString &path);
