#include "prefs/SaveFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString sentence(const QString &systemText)
{
    return systemText + u'.';
}

QString systemReason(int error)
{
    return sentence(QString::fromLocal8Bit(std::strerror(error)));
}

// Where the old content of `path` is kept while it is rewritten in place: the user's cache folder, as the
// file's own folder is read-only. The name shows whose copy it is; the hash of the full path keeps apart files
// of the same name.
QString recoveryCopyPath(const QString &path)
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return {};
    const QFileInfo info(path);
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(info.absoluteFilePath()), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return cache + QStringLiteral("/quillbrook/unfinished-saves/") + info.fileName() + u'-' + QLatin1String(hash);
}

// After a whole save, a copy left by a rewrite in place cut short earlier would hide the new content.
void forgetRecoveryCopy(const QString &path)
{
    const QString copy = recoveryCopyPath(path);
    if (!copy.isEmpty())
        QFile::remove(copy);
}

bool keepCopy(const QString &copy, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(copy).absolutePath()))
        return false;
    QSaveFile file(copy);
    QString ignored;
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && commitWhole(file, &ignored);
}

// Rewrites the open file with `bytes`, through to the disk.
bool overwrite(QFile &file, const QByteArray &bytes)
{
    return file.seek(0) && file.write(bytes) == bytes.size() && file.resize(bytes.size())
        && ::fsync(file.handle()) == 0;
}

// For a file in a folder where no new file can be made. Its old content is kept safe first: in a copy, or
// in the copy a rewrite cut short left (the file itself may be cut then).
SaveResult rewriteInPlace(const QString &path, const QByteArray &bytes)
{
    // Read and write: opened to write alone, it would be emptied at once. Unbuffered, so that a failed write
    // leaves nothing behind to get in the way of putting the old content back.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return {SaveOutcome::Failed, sentence(file.errorString())};
    const QString copy = recoveryCopyPath(path);
    QFile earlier(copy);
    QByteArray previous;
    if (!copy.isEmpty() && earlier.open(QIODevice::ReadOnly)) {
        previous = earlier.readAll();
    } else {
        previous = file.readAll();
        if (copy.isEmpty() || !keepCopy(copy, previous))
            return {SaveOutcome::Failed,
                    QCoreApplication::translate("SaveFile",
                                                "its folder is read-only, and no copy of its old content could "
                                                "be kept in the cache folder, so it was left as it was.")};
    }
    if (!overwrite(file, bytes)) {
        // Where the disk lets the old content back, the file is whole again; otherwise readers take the copy.
        if (overwrite(file, previous))
            QFile::remove(copy);
        return {SaveOutcome::Failed, incompleteWriteReason()};
    }
    QFile::remove(copy);
    return {SaveOutcome::SavedInPlace,
            QCoreApplication::translate("SaveFile", "its folder is read-only, so it was rewritten in place.")};
}

} // namespace

QString replaceRefusal(const QString &path)
{
    struct stat status;
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {}; // nothing there, or nothing that can be seen: opening it tells why
    if (S_ISLNK(status.st_mode))
        return QCoreApplication::translate("SaveFile", "it is a link.");
    if (!S_ISREG(status.st_mode))
        return QCoreApplication::translate("SaveFile", "it is not a regular file.");
    return {};
}

QString incompleteWriteReason()
{
    return QCoreApplication::translate("SaveFile", "it could not be written completely. Is the disk full?");
}

bool commitWhole(QSaveFile &file, QString *why)
{
    // Asked after a failed flush, the file says no more than "Unknown error".
    if (file.error() != QFileDevice::NoError || !file.flush()) {
        *why = incompleteWriteReason();
        return false;
    }
    if (file.commit())
        return true;
    *why = sentence(file.errorString());
    return false;
}

SaveResult saveWhole(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return {SaveOutcome::Failed, QCoreApplication::translate("SaveFile", "there is no folder for it.")};
    if (const QString refusal = replaceRefusal(path); !refusal.isEmpty())
        return {SaveOutcome::Refused, refusal};
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return {SaveOutcome::Failed, QCoreApplication::translate("SaveFile", "its folder could not be made.")};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // No new file can be made beside it (a read-only folder); a writable file in it can still be rewritten.
        if (QFileInfo(path).isFile())
            return rewriteInPlace(path, bytes);
        return {SaveOutcome::Failed, sentence(file.errorString())};
    }
    QString why = incompleteWriteReason();
    if (file.write(bytes) != bytes.size() || !commitWhole(file, &why))
        return {SaveOutcome::Failed, why}; // the unfinished file is discarded
    forgetRecoveryCopy(path);
    return {SaveOutcome::Saved, {}};
}

SavedContent readSaved(const QString &path, qint64 limit)
{
    if (path.isEmpty())
        return {};
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    if (::stat(name.constData(), &status) != 0) {
        const int error = errno;
        if (error != ENOENT && error != ENOTDIR)
            return {ReadOutcome::Unreadable, {}, systemReason(error)}; // there, behind a folder that cannot be read
        if (::lstat(name.constData(), &status) == 0)
            return {ReadOutcome::Unreadable, {}, QCoreApplication::translate("SaveFile", "it is a link to nothing.")};
        return {};
    }
    // Only a regular file: reading a pipe would block, and a device could be read forever.
    if (!S_ISREG(status.st_mode))
        return {ReadOutcome::Unreadable, {}, QCoreApplication::translate("SaveFile", "it is not a regular file.")};

    // While a rewrite in place is unfinished, its copy holds what the file last held whole.
    QFile copy(recoveryCopyPath(path));
    QFile file(path);
    QFile &source = !copy.fileName().isEmpty() && copy.open(QIODevice::ReadOnly) ? copy : file;
    if (!source.isOpen() && !source.open(QIODevice::ReadOnly))
        return {ReadOutcome::Unreadable, {}, sentence(source.errorString())};
    const QByteArray bytes = source.read(limit);
    if (source.error() != QFileDevice::NoError)
        return {ReadOutcome::Unreadable, {}, sentence(source.errorString())};
    return {ReadOutcome::Read, bytes, {}};
}
