#include "prefs/SaveFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

bool commitWhole(QSaveFile &file)
{
    return file.flush() && file.commit();
}

bool saveWhole(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    // A folder where no temporary file can be made (read-only, but with a writable file in it) would
    // otherwise keep the file from ever being saved. Only ever into a regular file: opening a FIFO to
    // write would wait for a reader.
    file.setDirectWriteFallback(QFileInfo(path).isFile());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size())
        return false; // the unfinished file is discarded
    return commitWhole(file);
}
