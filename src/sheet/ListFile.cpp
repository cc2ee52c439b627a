/*
 * Reads a user's list file through readUserFile within ListFileLimit and hands its bytes to
 * readEntryList. Otherwise it returns an EntryList that carries an error naming the file.
 */
#include "sheet/ListFile.h"

#include "sheet/UserFile.h"
#include "text/QuotedText.h"

#include <QCoreApplication>
#include <QDir>

EntryList readListFile(const QString &file)
{
    QByteArray bytes;
    const UserFileRead read = readUserFile(file, ListFileLimit, &bytes);
    const QString name = quotablePath(file);
    EntryList list;
    if (read == UserFileRead::NotAFile)
        list.error = QCoreApplication::translate("ListFile", "\"%1\" is not a file.").arg(name);
    else if (read == UserFileRead::TooLarge)
        list.error = QCoreApplication::translate("ListFile", "\"%1\" is larger than a list can be (1 MB).").arg(name);
    else if (read == UserFileRead::Unreadable)
        list.error = QCoreApplication::translate("ListFile", "\"%1\" could not be read.").arg(name);
    else
        list = readEntryList(bytes);
    return list;
}
