#include "game/GameWatch.h"

#include "game/GameOwnership.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Often enough that a follower takes over before the organiser thinks of opening another window.
constexpr int OwnerCheckMs = 2000;

// A watch needs the right to read, as this process really holds it.
bool readable(const QString &path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    return true;
}

} // namespace

GameWatch::GameWatch(QObject *parent) : QObject(parent)
{
    connect(&watcher, &QFileSystemWatcher::fileChanged, this, [this] {
        watchFile();
        emit changed();
    });
    // A file replaced by a rename is no longer the one watched, and a file made again was not watched: the
    // folder tells of both.
    connect(&watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        watchFile();
        emit changed();
    });
    ownerCheck.setInterval(OwnerCheckMs);
    connect(&ownerCheck, &QTimer::timeout, this, [this] {
        if (::ownerGone(path))
            emit ownerGone();
    });
}

void GameWatch::follow(const QString &file)
{
    if (!watcher.files().isEmpty())
        watcher.removePaths(watcher.files());
    if (!watcher.directories().isEmpty())
        watcher.removePaths(watcher.directories());
    path = file;
    ownerCheck.stop();
    if (path.isEmpty())
        return;
    if (const QString folder = QFileInfo(path).absolutePath(); readable(folder))
        watcher.addPath(folder);
    watchFile();
}

void GameWatch::watchFile()
{
    if (!path.isEmpty() && !watcher.files().contains(path) && readable(path))
        watcher.addPath(path);
}

void GameWatch::watchOwner(bool on)
{
    if (on && !path.isEmpty())
        ownerCheck.start();
    else
        ownerCheck.stop();
}
