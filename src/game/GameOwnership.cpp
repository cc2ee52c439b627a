#include "game/GameOwnership.h"

#include <QDir>
#include <QFileInfo>

GameOwnership::GameOwnership(const QString &gamePath) : lock(gamePath + QStringLiteral(".lock"))
{
    // Held for hours by a Caller that is still open: only a lock whose process is gone is stale.
    lock.setStaleLockTime(0);
    QDir().mkpath(QFileInfo(gamePath).absolutePath());
    isOwned = lock.tryLock(0) || lock.error() != QLockFile::LockFailedError;
}
