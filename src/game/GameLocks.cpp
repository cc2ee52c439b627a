#include "game/GameLocks.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>

namespace {

// A living program writes its process id into the lock it has just made within a millisecond; a lock left
// without one for this long was left by a kill.
constexpr qint64 UnfinishedLockMs = 3000;
// How often a lock held by a living program is tried again.
constexpr int RetryMs = 100;

bool namesNoProcessForLong(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host, application;
    if (lock.getLockInfo(&pid, &host, &application))
        return false;
    const QFileInfo file(lock.fileName());
    // A clock set back leaves a lock from the future: as stale as an old one.
    return file.exists() && qAbs(file.lastModified().msecsTo(QDateTime::currentDateTime())) > UnfinishedLockMs;
}

} // namespace

bool takeLock(QLockFile &lock, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (lock.tryLock(int(std::min<qint64>(deadline.remainingTime(), RetryMs))))
            return true;
        if (lock.error() != QLockFile::LockFailedError)
            return false;
        // The removal fails while a living process holds the file locked.
        if (namesNoProcessForLong(lock) && lock.removeStaleLockFile())
            continue;
        if (deadline.hasExpired())
            return false;
    }
}

bool lockAbandoned(const QString &path)
{
    const QLockFile lock(path);
    qint64 pid = 0;
    QString host, application;
    if (!lock.getLockInfo(&pid, &host, &application))
        return namesNoProcessForLong(lock);
    return (host.isEmpty() || host == QSysInfo::machineHostName()) && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}
