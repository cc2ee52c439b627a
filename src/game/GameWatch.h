#pragma once
// Tells when a game's file changes: written in place, or replaced by a rename (as every save replaces it),
// removed or made again.

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

class GameWatch : public QObject
{
    Q_OBJECT
public:
    explicit GameWatch(QObject *parent = nullptr);
    // Follows the file `path` from now on, and no other.
    void follow(const QString &path);

signals:
    void changed();

private:
    void watchFile();

    QFileSystemWatcher watcher;
    QString path;
};
