/*
 * Checks an own-pictures game's files against the sha256 hex hashes kept when the game was made,
 * without decoding anything. changedGamePictures reads each recorded file and sorts it into gone
 * or changed, and picturesProblem turns those lists into one sentence that loadGamePictures also
 * uses.
 */
#include "sheet/PictureChanges.h"

#include "sheet/PictureFolder.h"
#include "sheet/UserFile.h"
#include "text/QuotedText.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>

QByteArray sha256(const QByteArray &data)
{
    // Lower-case hex, compared byte for byte with the hash a game keeps.
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

QString picturesProblem(const QString &folder, const QStringList &gone, const QStringList &changed)
{
    // When some file is missing and the folder itself no longer exists, one sentence about the
    // folder replaces the per-file list.
    if (!gone.isEmpty() && !QDir(folder).exists())
        return QCoreApplication::translate("PictureChanges", "The folder of the game's pictures, \"%1\", is gone.")
            .arg(quotablePath(folder));
    QStringList problems;
    if (!gone.isEmpty())
        problems << QCoreApplication::translate("PictureChanges", "These pictures are gone or cannot be read: %1.")
                        .arg(quotedList(gone));
    if (!changed.isEmpty())
        problems << QCoreApplication::translate("PictureChanges", "These pictures changed since the game was made: %1.")
                        .arg(quotedList(changed));
    return problems.join(u' ');
}

QString changedGamePictures(const GameSetup &setup)
{
    const QDir dir(setup.pictureFolder);
    QStringList gone, changed;
    for (const PictureFile &picture : setup.pictures) {
        QByteArray data;
        if (readUserFile(dir.filePath(picture.file), PictureFileLimit, &data) != UserFileRead::Read)
            gone << picture.file;
        else if (!picture.sha256.isEmpty() && sha256(data) != picture.sha256)
            changed << picture.file;
    }
    return picturesProblem(setup.pictureFolder, gone, changed);
}
