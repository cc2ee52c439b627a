#include "sheet/UserFile.h"

#include <QFile>
#include <QFileInfo>

UserFileRead readUserFile(const QString &path, qint64 limit, QByteArray *data)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return UserFileRead::NotAFile;
    if (info.size() > limit)
        return UserFileRead::TooLarge;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return UserFileRead::Unreadable;
    // Read one byte past the limit: a file that grew since it was looked at is noticed too.
    *data = file.read(limit + 1);
    if (data->size() > limit)
        return UserFileRead::TooLarge;
    return file.error() == QFileDevice::NoError ? UserFileRead::Read : UserFileRead::Unreadable;
}
