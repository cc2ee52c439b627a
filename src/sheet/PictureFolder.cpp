/*
 * Reads a folder of JPEG and PNG pictures into a game's call names and file hashes, and later
 * decodes those files again for display. readPictureFolder lists the matching files in a fixed
 * order and reads each within PictureFileLimit. It checks that each file decodes and that its name
 * makes a valid, unique entry. Then it keeps either every file or, if any is refused, none, with
 * one error naming each refused file and why. loadGamePictures rereads the files a game recorded,
 * drops those gone, damaged or changed, and reports them through picturesProblem.
 */
#include "sheet/PictureFolder.h"

#include "cards/EntryList.h"
#include "sheet/PictureChanges.h"
#include "sheet/PictureData.h"
#include "sheet/UserFile.h"
#include "text/QuotedText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace {

// Only files with these endings are read at all; other files in the folder are ignored, not
// refused.
const QStringList PictureFilters{QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png")};

// Only a look whether it decodes at all: a JPEG is decoded scaled down, which is far quicker.
constexpr int CheckSide = 64;

// Why the picture in `data` cannot be used, or nothing.
QString refusal(UserFileRead read, const QByteArray &data)
{
    switch (read) {
    case UserFileRead::TooLarge:
        return QCoreApplication::translate("PictureFolder", "larger than 20 MB");
    case UserFileRead::NotAFile:
    case UserFileRead::Unreadable:
        return QCoreApplication::translate("PictureFolder", "unreadable");
    case UserFileRead::Read:
        break;
    }
    // Checks run from cheapest to costliest: the read outcome, emptiness, the first bytes, then a
    // scaled-down decode that also catches cut-off files.
    if (data.isEmpty())
        return QCoreApplication::translate("PictureFolder", "empty");
    if (!PictureData::isJpegOrPng(data))
        return QCoreApplication::translate("PictureFolder", "not a JPEG or PNG picture");
    return PictureData::decodePicture(data, CheckSide).isNull()
        ? QCoreApplication::translate("PictureFolder", "damaged or cut off")
        : QString();
}

// Why `name` cannot name a call, or nothing.
QString nameRefusal(const QString &name)
{
    switch (entryFault(name)) {
    case EntryFault::ControlCharacter:
        return QCoreApplication::translate("PictureFolder", "a control character in its name");
    case EntryFault::NothingVisible:
        return QCoreApplication::translate("PictureFolder", "no name");
    case EntryFault::TooLong:
        return QCoreApplication::translate("PictureFolder", "a name longer than %1 characters").arg(EntryLengthLimit);
    case EntryFault::None:
        break;
    }
    return {};
}

} // namespace

QString pictureName(const QString &fileName)
{
    // For Summer_beach.jpg the complete base name Summer_beach becomes Summer beach before
    // entryText; for a.b.png only the last suffix is dropped, leaving a.b.
    return entryText(QFileInfo(fileName).completeBaseName().replace(u'_', u' '));
}

PictureFolder readPictureFolder(const QString &folder)
{
    PictureFolder read;
    const QDir dir(folder);
    if (!dir.exists()) {
        read.error = QCoreApplication::translate("PictureFolder", "\"%1\" is not a folder.").arg(quotablePath(folder));
        return read;
    }
    // In the order of their names ignoring letter case, names equal so in code order: the same on every disk.
    QStringList files = dir.entryList(PictureFilters, QDir::Files);
    // Apple.png and apple.png compare equal ignoring case, so the code-order tiebreak puts
    // Apple.png first, since upper-case letters come before lower-case ones.
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        const int ignoringCase = a.compare(b, Qt::CaseInsensitive);
        return ignoringCase != 0 ? ignoringCase < 0 : a < b;
    });
    // The count limits are checked before any file is read, so an oversized or empty folder costs
    // no reading.
    if (files.isEmpty())
        read.error = QCoreApplication::translate("PictureFolder", "The folder holds no JPEG or PNG pictures.");
    else if (files.size() > PictureCountLimit)
        read.error =
            QCoreApplication::translate("PictureFolder", "The folder holds %n pictures; a game takes at most %1.",
                                        nullptr, int(files.size()))
                .arg(PictureCountLimit);
    if (!read.error.isEmpty())
        return read;

    QStringList refused;
    QHash<QString, QString> fileNamed; // a name's key, and the file that has it
    for (const QString &file : files) {
        QByteArray data;
        const QString name = pictureName(file);
        // The contents are judged first, then the name, then whether the name repeats one already
        // kept; only the first reason found is reported.
        QString why = refusal(readUserFile(dir.filePath(file), PictureFileLimit, &data), data);
        if (why.isEmpty())
            why = nameRefusal(name);
        // Names clash by entryKey, so the file earlier in the sorted order is kept and the later
        // one is refused with a reason naming the earlier.
        if (why.isEmpty() && fileNamed.contains(entryKey(name)))
            why = QCoreApplication::translate("PictureFolder", "the same name as \"%1\"")
                      .arg(quotable(fileNamed.value(entryKey(name))));
        if (!why.isEmpty()) {
            refused << QCoreApplication::translate("PictureFolder", "\"%1\" (%2)", "a file (why it cannot be used)")
                           .arg(quotable(file), why);
            continue;
        }
        fileNamed.insert(entryKey(name), file);
        read.names << name;
        read.pictures << PictureFile{file, sha256(data)};
    }
    // Any refusal clears every name and picture, so a folder is either used whole or not at all.
    if (!refused.isEmpty()) {
        read.error = QCoreApplication::translate("PictureFolder", "These pictures cannot be used: %1.")
                         .arg(refused.join(QStringLiteral(", ")));
        read.names.clear();
        read.pictures.clear();
    }
    return read;
}

QList<QImage> loadGamePictures(const GameSetup &setup, int longestSide, QString *problem)
{
    const QDir dir(setup.pictureFolder);
    // One image for each recorded picture in the setup's order, null where it is gone, damaged or
    // changed, so that an index still matches its call.
    QList<QImage> pictures;
    QStringList gone, changed;
    for (const PictureFile &picture : setup.pictures) {
        QByteArray data;
        const UserFileRead read = readUserFile(dir.filePath(picture.file), PictureFileLimit, &data);
        QImage image = read == UserFileRead::Read ? PictureData::decodePicture(data, longestSide) : QImage();
        // A file that was read but does not decode is counted as gone, matching the "cannot be
        // read" wording of picturesProblem.
        if (image.isNull()) {
            gone << picture.file;
        } else if (!picture.sha256.isEmpty() && sha256(data) != picture.sha256) {
            changed << picture.file;
            image = QImage();
        }
        pictures << image;
    }
    *problem = picturesProblem(setup.pictureFolder, gone, changed);
    return pictures;
}
