/*
 * Looks for the share folder inside the executable's folder and then one level up, and returns the
 * first cleaned path that exists, or empty.
 */
#include "settings/ShareFolder.h"

#include <QCoreApplication>
#include <QDir>

QString installedShareFolder()
{
    const QDir bin(QCoreApplication::applicationDirPath());
    for (const QString &candidate : {QStringLiteral("share/quillbrook"), QStringLiteral("../share/quillbrook")}) {
        const QString path = QDir::cleanPath(bin.filePath(candidate));
        if (QDir(path).exists())
            return path;
    }
    return {};
}
