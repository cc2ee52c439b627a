#include "game/GameOwnership.h"

#include "game/GameLocks.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString lockPath(const QString &gamePath)
{
    return gamePath + QStringLiteral(".lock");
}

} // namespace

GameOwnership::GameOwnership(const QString &gamePath) : lock(lockPath(gamePath))
{
    // Held for hours by a Caller that is still open: only a lock whose process is gone is stale.
    lock.setStaleLockTime(0);
    QDir().mkpath(QFileInfo(gamePath).absolutePath());
    isOwned = takeLock(lock, 0) || lock.error() != QLockFile::LockFailedError;
}

bool ownerGone(const QString &gamePath)
{
    return lockAbandoned(lockPath(gamePath));
}
