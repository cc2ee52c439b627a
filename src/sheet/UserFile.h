#pragma once
// Files the user names (a list of words, pictures), read whole but never more than their kind can sensibly be:
// a FIFO or a device is not read at all, since it could block or never end.

#include <QByteArray>
#include <QString>

enum class UserFileRead { Read, NotAFile, TooLarge, Unreadable };

// The whole of the regular file `path` into `data`, when it holds at most `limit` bytes.
UserFileRead readUserFile(const QString &path, qint64 limit, QByteArray *data);
