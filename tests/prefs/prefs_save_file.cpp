// The save every file goes through: only ever over a regular file, and never leaving a file that is cut short,
// not even when it has to be rewritten in place; and the reading that goes with it.

#include "prefs/SaveFile.h"

#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/PermissionsEnforced.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// The kinds of thing that may already stand at the save path before a save is tried.
enum class Standing { RegularFile, Folder, Fifo, Device, LinkToFile, LinkToFifo, LinkToNothing, LinkToFolder };

// Makes `what` at `path`; a link points at a regular file, a FIFO or a folder beside it. False when the system
// does not let this user make it (a device node needs root).
bool make(Standing what, const QString &path)
{
    // Link targets sit in the same folder under this suffixed name, so filesUnder sees them too.
    const QString aside = path + QStringLiteral("-aside");
    const QByteArray name = QFile::encodeName(path);
    switch (what) {
    case Standing::RegularFile:
        return writeFile(path, "old");
    case Standing::Folder:
        return QDir().mkdir(path);
    case Standing::Fifo:
        return mkfifo(name.constData(), 0600) == 0;
    case Standing::Device:
        // If mknod fails, make returns false and the test skips the row instead of failing.
        return mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    case Standing::LinkToFile:
        return writeFile(aside, "old") && QFile::link(aside, path);
    case Standing::LinkToFifo:
        return mkfifo(QFile::encodeName(aside).constData(), 0600) == 0 && QFile::link(aside, path);
    case Standing::LinkToNothing:
        // The target is never created, which leaves the link dangling.
        return QFile::link(aside, path);
    case Standing::LinkToFolder:
        return QDir().mkdir(aside) && QFile::link(aside, path);
    }
    // Only reached if a value outside the enum is passed in.
    return false;
}

// The kind of thing at `path`, not following a link.
mode_t kindAt(const QString &path)
{
    struct stat status;
    // A path that cannot be stat'ed reports 0, so "nothing there" is a kind that can be compared
    // too.
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// Every file under `folder`, as paths below it.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    const QDir base(folder);
    // QDir::System is needed to list FIFOs, device nodes and broken links. Only real folders are
    // descended into, so a link to a folder counts as one entry.
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (info.isDir() && !info.isSymLink())
            files << filesUnder(info.filePath());
        else
            files << info.filePath();
    }
    // Paths are made relative only after the recursion, so nested entries are also relative to the
    // top folder. That lets listings from before and after compare equal.
    for (QString &file : files)
        file = base.relativeFilePath(file);
    return files;
}

void setWritable(const QString &folder, bool writable)
{
    // Owner read and search are always kept. Write is added only when asked for, and every group
    // and other bit is dropped. A folder without write permission is what forces a save to rewrite
    // a file in place.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::ExeOwner;
    if (writable)
        permissions |= QFile::WriteOwner;
    QFile::setPermissions(folder, permissions);
}

} // namespace

class SaveFileTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyARegularFileIsReplaced_data();
    void onlyARegularFileIsReplaced();
    void saveCutShortLeavesTheOldContentReadable_data();
    void saveCutShortLeavesTheOldContentReadable();
    void readingTellsMissingFromUnreadable_data();
    void readingTellsMissingFromUnreadable();
};

void SaveFileTest::onlyARegularFileIsReplaced_data()
{
    QTest::addColumn<Standing>("standing");
    // An empty refusal means the row expects the save to succeed.
    QTest::addColumn<QString>("refusal"); // empty: saved

    QTest::newRow("regular file") << Standing::RegularFile << QString();
    QTest::newRow("folder") << Standing::Folder << QStringLiteral("it is not a regular file.");
    QTest::newRow("FIFO") << Standing::Fifo << QStringLiteral("it is not a regular file.");
    QTest::newRow("device node") << Standing::Device << QStringLiteral("it is not a regular file.");
    // Any link is refused for being a link, even when its target is a regular file.
    QTest::newRow("link to a file") << Standing::LinkToFile << QStringLiteral("it is a link.");
    QTest::newRow("link to a FIFO") << Standing::LinkToFifo << QStringLiteral("it is a link.");
    QTest::newRow("link to nothing") << Standing::LinkToNothing << QStringLiteral("it is a link.");
    QTest::newRow("link to a folder") << Standing::LinkToFolder << QStringLiteral("it is a link.");
}

void SaveFileTest::onlyARegularFileIsReplaced()
{
    QFETCH(Standing, standing);
    QFETCH(QString, refusal);
    const TestEnvironment env;
    const QString path = env.dataHome() + QStringLiteral("/game.txt");
    if (!make(standing, path))
        QSKIP("this user cannot make it here (a device node needs root)");
    const mode_t kind = kindAt(path);
    // This snapshot of the tree lets a refused save be checked for leaving no temporary file or
    // other new entry behind.
    const QStringList before = filesUnder(env.dataHome());

    // replaceRefusal must predict the same reason that saveWhole then gives.
    QCOMPARE(replaceRefusal(path), refusal);
    const SaveResult result = saveWhole(path, "new");
    if (refusal.isEmpty()) {
        QCOMPARE(result.outcome, SaveOutcome::Saved);
        QCOMPARE(fileBytes(path), QByteArray("new"));
        return;
    }
    QCOMPARE(result.outcome, SaveOutcome::Refused);
    QCOMPARE(result.reason, refusal);
    QCOMPARE(kindAt(path), kind);
    QCOMPARE(filesUnder(env.dataHome()), before);
    // Only this row has "old" bytes left to read, so only here is the content itself checked.
    if (standing == Standing::LinkToFile)
        QCOMPARE(fileBytes(path), QByteArray("old"));
}

void SaveFileTest::saveCutShortLeavesTheOldContentReadable_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("renamed into place") << false;
    QTest::newRow("rewritten in place") << true;
}

void SaveFileTest::saveCutShortLeavesTheOldContentReadable()
{
    QFETCH(bool, readOnlyFolder);
    const TestEnvironment env;
    const QString folder = env.dataHome() + QStringLiteral("/quillbrook");
    const QString path = folder + QStringLiteral("/game.txt");
    const QByteArray old = "#code ABC234\n#pattern line\n#calls B1\n";
    // "longer" is past the 1000-byte limit below, while "old" is well under it.
    const QByteArray longer = "#code ABC234\n#pattern line\n#calls B1 " + QByteArray(2000, 'x') + '\n';
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFile(path, old));

    // A read-only folder leaves no room for a file beside the target, which forces the
    // rewrite-in-place path.
    setWritable(folder, !readOnlyFolder);
    {
        const PermissionsEnforced asAnyUser;
        // The save runs under a 1000-byte file size limit, and the check expects it to be stopped
        // there, partway through "longer".
        QVERIFY(FileSizeLimit::stopsChildAt(1000, [&] { saveWhole(path, longer); }));
    }
    if (readOnlyFolder)
        QCOMPARE(fileBytes(path), longer.left(1000)); // the file itself is cut
    // 4096 is above the roughly 2040 bytes of "longer", so no read in this test is limited by it.
    SavedContent read = readSaved(path, 4096);
    QCOMPARE(read.outcome, ReadOutcome::Read);
    QCOMPARE(read.bytes, old);

    // The next save, not cut short, replaces both.
    SaveResult result;
    {
        const PermissionsEnforced asAnyUser;
        result = saveWhole(path, longer);
    }
    // Write permission is restored before any QCOMPARE, because a failing compare returns early
    // and would otherwise leave a read-only folder behind.
    setWritable(folder, true);
    QCOMPARE(result.outcome, readOnlyFolder ? SaveOutcome::SavedInPlace : SaveOutcome::Saved);
    if (readOnlyFolder)
        QCOMPARE(result.reason, QStringLiteral("its folder is read-only, so it was rewritten in place."));
    read = readSaved(path, 4096);
    QCOMPARE(read.outcome, ReadOutcome::Read);
    QCOMPARE(read.bytes, longer);
    // After a save that finishes, nothing named game.txt may be left under the cache home.
    QCOMPARE(filesUnder(env.cacheHome()).filter(QStringLiteral("game.txt")), QStringList());
}

void SaveFileTest::readingTellsMissingFromUnreadable_data()
{
    QTest::addColumn<QString>("name"); // in a folder of the data home; "locked/..." in one that cannot be read
    QTest::addColumn<ReadOutcome>("outcome");
    QTest::addColumn<QString>("told"); // the bytes when read, else the reason

    QTest::newRow("file") << "game.txt" << ReadOutcome::Read << "old";
    // An empty file reads as Read with no bytes, not as Missing.
    QTest::newRow("empty file") << "empty.txt" << ReadOutcome::Read << "";
    QTest::newRow("link to a file") << "link" << ReadOutcome::Read << "old";
    QTest::newRow("nothing there") << "none.txt" << ReadOutcome::Missing << "";
    // A missing parent folder also counts as Missing, not Unreadable.
    QTest::newRow("no such folder") << "none/game.txt" << ReadOutcome::Missing << "";
    QTest::newRow("folder") << "folder" << ReadOutcome::Unreadable << "it is not a regular file.";
    QTest::newRow("FIFO") << "fifo" << ReadOutcome::Unreadable << "it is not a regular file.";
    // A dangling link is Unreadable with its own reason, unlike a path where nothing is present at
    // all.
    QTest::newRow("link to nothing") << "dangling" << ReadOutcome::Unreadable << "it is a link to nothing.";
    QTest::newRow("file that cannot be read") << "locked.txt" << ReadOutcome::Unreadable << "Permission denied.";
    QTest::newRow("in a folder that cannot be read")
        << "locked/game.txt" << ReadOutcome::Unreadable << "Permission denied.";
}

void SaveFileTest::readingTellsMissingFromUnreadable()
{
    QFETCH(QString, name);
    QFETCH(ReadOutcome, outcome);
    QFETCH(QString, told);
    const TestEnvironment env;
    const QDir data(env.dataHome());
    QVERIFY(writeFile(data.filePath(QStringLiteral("game.txt")), "old"));
    QVERIFY(writeFile(data.filePath(QStringLiteral("empty.txt")), ""));
    QVERIFY(writeFile(data.filePath(QStringLiteral("locked.txt")), "old"));
    // Write-only permission means the owner can no longer open the file for reading.
    QFile::setPermissions(data.filePath(QStringLiteral("locked.txt")), QFile::WriteOwner);
    QVERIFY(QFile::link(data.filePath(QStringLiteral("game.txt")), data.filePath(QStringLiteral("link"))));
    QVERIFY(QFile::link(data.filePath(QStringLiteral("none.txt")), data.filePath(QStringLiteral("dangling"))));
    QVERIFY(data.mkdir(QStringLiteral("folder")));
    QVERIFY(make(Standing::Fifo, data.filePath(QStringLiteral("fifo"))));
    QVERIFY(data.mkdir(QStringLiteral("locked")));
    QVERIFY(writeFile(data.filePath(QStringLiteral("locked/game.txt")), "old"));
    // Without read or search permission, nothing inside the folder can be reached, so the file
    // inside it reads as "Permission denied."
    QFile::setPermissions(data.filePath(QStringLiteral("locked")), QFile::WriteOwner);

    SavedContent read;
    {
        const PermissionsEnforced asAnyUser;
        // Only the read runs inside this scope. The setup above and the checks below run outside
        // it.
        read = readSaved(data.filePath(name), 4096);
    }
    // Access is restored before the compares, so an early return on failure still leaves a folder
    // that can be cleaned up.
    setWritable(data.filePath(QStringLiteral("locked")), true);
    QCOMPARE(read.outcome, outcome);
    // A Read row compares the bytes as UTF-8 text; every other row compares the reason given.
    QCOMPARE(outcome == ReadOutcome::Read ? QString::fromUtf8(read.bytes) : read.reason, told);
}

QTEST_GUILESS_MAIN(SaveFileTest)
#include "prefs_save_file.moc"
