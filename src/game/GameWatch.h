#pragma once
// Tells when a game's file changes: written in place, or replaced by a rename (as every save replaces it),
// removed or made again; and when the Caller that owns the game is gone without a word (killed, or its computer
// stopped), which changes nothing in the folder.

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

class GameWatch : public QObject
{
    Q_OBJECT
public:
    explicit GameWatch(QObject *parent = nullptr);
    // Follows the file `path` from now on, and no other.
    void follow(const QString &path);
    // Looks now and then whether the owner of the file followed is gone: for a window that only follows it, not
    // for the owner itself.
    void watchOwner(bool on);

signals:
    void changed();
    // The lock beside the file is left by a process that is gone: another Caller may take the game over.
    void ownerGone();

private:
    void watchFile();

    QFileSystemWatcher watcher;
    QTimer ownerCheck;
    QString path;
};
