#include "prefs/SaveWhole.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

bool saveWhole(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Only a completely written file may replace the old one. Flush first: Qt 6.4's commit() misses a write
    // that fails while it flushes (a full disk), and would put the cut-off file in place.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return false; // the unfinished file is discarded
    return file.commit();
}
