#pragma once
// Every file the program writes is saved whole or not at all, and only ever over a regular file: a new file is
// written beside the old one and renamed over it once complete. Where its folder is read-only the file is
// rewritten in place instead, after a copy of its old content is kept in the user's cache folder; readSaved()
// reads that copy for as long as the rewrite has not finished, so a save cut short loses nothing.
//
// Reasons are told as the end of a sentence, ending in its full stop, to follow `could not be saved to "x": `.

#include <QByteArray>
#include <QString>

class QSaveFile;

// Why a save must not replace what stands at `path`: "it is a link." (writing through it would replace the
// link with a file) or "it is not a regular file." (a folder, pipe or device); empty when nothing or a regular
// file stands there. Every writer asks this before writing.
QString replaceRefusal(const QString &path);

// Puts a QSaveFile's content in place only when all of it reached the disk; false otherwise, with *why saying
// so (a write that failed after the file was opened as a full disk), and the unfinished file is discarded with
// the QSaveFile. Flushes first: Qt 6.4's commit() misses a write that fails while it flushes (a full disk) and
// would put the cut-off file in place.
bool commitWhole(QSaveFile &file, QString *why);

// What is said of a file whose writing failed after it was opened: nearly always a full disk, and the file
// device rarely knows more.
QString incompleteWriteReason();

enum class SaveOutcome {
    Saved,        // renamed over the old file once complete
    SavedInPlace, // the folder is read-only: rewritten in place, recoverable until done; tell the user once
    Refused,      // replaceRefusal() said no; nothing was touched
    Failed,       // nothing was saved; the old content stays, in the file or, from readSaved(), in its copy
};

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Failed;
    QString reason; // why, for every outcome but Saved
    bool saved() const { return outcome == SaveOutcome::Saved || outcome == SaveOutcome::SavedInPlace; }
};

// Writes `bytes` as the whole of `path`, creating its folder when needed.
SaveResult saveWhole(const QString &path, const QByteArray &bytes);

enum class ReadOutcome { Read, Missing, Unreadable };

struct SavedContent {
    ReadOutcome outcome = ReadOutcome::Missing;
    QByteArray bytes; // when Read: at most the limit asked for
    QString reason;   // when Unreadable: "it is not a regular file.", "Permission denied." ...
};

// The content the last save of `path` left whole, at most `limit` bytes (ask one more to tell a file too large):
// the file's own, or while a rewrite in place of it is unfinished, the copy of what it held before. Missing only
// when nothing stands at `path`; a file or folder that is there but cannot be read is Unreadable.
SavedContent readSaved(const QString &path, qint64 limit);
