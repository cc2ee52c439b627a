/*
 * Runs the quillbrook program as a separate process with its `--export` option and checks its exit
 * codes, standard output and error, the PDF pages it writes and the game files it keeps in its
 * data folder. Each run gets its own config folder from `init`, with the data folder beside it
 * through `dataHomeBeside`, so no test sees another's settings or games. The helpers in the
 * anonymous namespaces read a game's `#made` and `#secret` lines, turn each PDF page into one
 * string of words, and write word lists with a comment, a blank line and a repeat. Several tests
 * run the program twice in a row and compare the second run with the first, so the order of calls
 * inside a test matters.
 */
#include "support/Pdf.h"

#include "BuildInfo.h"
#include "cards/CheckCode.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// Where the program keeps its games when its config folder is `configHome`.
QString dataHomeBeside(const QString &configHome)
{
    // Suffixing the config path, not nesting under it, keeps the config folder empty, so tests can
    // assert `QDir(configHome).isEmpty()` even after games were saved.
    return configHome + QStringLiteral("-data");
}

// The sheets the program keeps as made of the game `code` with this config folder; empty when none.
QByteArray sheetsMade(const QString &configHome, const QString &code)
{
    // The game's file is named by its code; the code is used as given, so a caller must pass it in
    // the form the program writes it (for example ABC234, not abc-234).
    QFile file(dataHomeBeside(configHome) + QStringLiteral("/quillbrook/games/%1.txt").arg(code));
    // A file that cannot be opened yields an empty list, so the loop never runs and the empty
    // result follows; the first `#made ` line wins, and its remainder after the six-character tag
    // is returned as it stands, e.g. "1-3".
    for (const QByteArray &line : file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>())
        if (line.startsWith("#made "))
            return line.mid(6);
    return {};
}

// The secret the game `code`'s file keeps with this config folder; empty when none.
QByteArray secretKept(const QString &configHome, const QString &code)
{
    QFile file(dataHomeBeside(configHome) + QStringLiteral("/quillbrook/games/%1.txt").arg(code));
    // Same search as `sheetsMade`; the remainder after the eight-character `#secret ` tag is hex,
    // so 64 hex digits decode to the 32 bytes the check-code test expects.
    for (const QByteArray &line : file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>())
        if (line.startsWith("#secret "))
            return QByteArray::fromHex(line.mid(8));
    return {};
}

// The words of every page, one string a page.
QStringList pageTexts(const QString &file)
{
    QStringList texts;
    // Words are joined with single spaces, so a multi-word phrase such as "Saturday Social" can be
    // found with `contains` even though the PDF holds each word separately.
    for (const PdfPage &page : Pdf::pages(file)) {
        QStringList words;
        for (const PdfWord &word : page.words)
            words << word.text;
        texts << words.join(u' ');
    }
    return texts;
}

// The program with its own config folder, its data folder beside it (and, when given, a disk that is full
// after `room` bytes of a file).
ProgramRun runProgram(const QStringList &arguments, const QString &configHome, rlim_t room = 0)
{
    // Only the two XDG variables are set; the settings and game files the tests read depend on the
    // program honouring them.
    QProcessEnvironment set;
    set.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    set.insert(QStringLiteral("XDG_DATA_HOME"), dataHomeBeside(configHome));
    // A `room` of 0 means no limit, so a zero-byte disk cannot be asked for; otherwise the limit
    // is applied in the child through the callback handed to `::runProgram`.
    if (!room)
        return ::runProgram(arguments, set);
    return ::runProgram(arguments, set, [room] { FileSizeLimit::applyToThisProcess(room); });
}

// What stands in place of the file to write.
enum class Standing { Nothing, Fifo, Device, LinkToFile };

// The kind of thing at `path`, links not followed; 0 when there is nothing.
mode_t kindAt(const QString &path)
{
    struct stat status;
    // `lstat` keeps a symbolic link reported as a link rather than as its target, and masking with
    // `S_IFMT` drops permission bits so two kinds compare equal regardless of mode.
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

} // namespace

// Each slot runs with a fresh, empty config folder made by `init` under the one temporary
// directory `dir`, which lives for the whole test run and holds the PDFs written by tests.
class CliPdfRunTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void helpAndVersion_data();
    void helpAndVersion();
    void firstSheetWithoutGameExitsWithTwo();
    void unwritableFileExitsWithOne_data();
    void unwritableFileExitsWithOne();
    void exportUsesTheSavedSettingsAndLeavesThemAlone();
    void exportWithoutPreferenceFileCreatesNone();
    void exportWithoutGameMakesANewOne();
    void cardsCarryTheCheckCodesOfTheirGame_data();
    void cardsCarryTheCheckCodesOfTheirGame();
    void gameMadeBeforeCheckCodesPrintsNone();
    void exportLeavesALinkedGameFileAlone();
    void fileNameCannotRewriteTheTerminal();
    void stripsAreCountedAsStrips();
    void gameAndFirstWriteTheSameSheetsEveryRun();
    void qtOptionFirstStillExports();
    void wordsExportDealsTheSameCardsFromTheCodeAndList();
    void unusableListExitsWithTwo_data();
    void unusableListExitsWithTwo();
    void undrawnEntryExitsWithTwo();
    void moreSheetsOfASavedGameAreDealtAsItsFirst_data();
    void moreSheetsOfASavedGameAreDealtAsItsFirst();

private:
    // Removed with everything under it when the test object is destroyed; `initTestCase` stops the
    // run if it could not be created.
    QTemporaryDir dir;
    // Set anew by `init` before every test function and data row.
    QString configHome;
};

void CliPdfRunTest::initTestCase()
{
    QVERIFY(dir.isValid());
    // The whole suite stops here when the environment variable does not name an executable file,
    // before any test runs.
    QVERIFY(QFileInfo(qEnvironmentVariable("QUILLBROOK_BINARY")).isExecutable());
}

void CliPdfRunTest::init()
{
    // Function name plus data tag gives each data row its own folder, e.g. "helpAndVersion" and
    // "--help" make "helpAndVersion--help".
    const QString name =
        QString::fromLatin1(QTest::currentTestFunction()) + QString::fromLatin1(QTest::currentDataTag());
    QVERIFY(QDir(dir.path()).mkpath(name));
    configHome = dir.filePath(name);
    QDir::setCurrent(configHome); // where a relative file name would land
}

void CliPdfRunTest::helpAndVersion_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    // The help text is only checked to contain the `--export` line, not matched in full.
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << QStringLiteral("  --export FILE.pdf ");
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")}
                               << QStringLiteral("quillbrook %1\n").arg(QLatin1String(ShortVersion));
    // clang-format on
}

void CliPdfRunTest::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    const ProgramRun run = runProgram(arguments, configHome);
    QCOMPARE(run.exitCode, 0);
    // The output is printed when the check fails, so a changed help or version text shows in the
    // test log.
    QVERIFY2(run.out.contains(expected), qPrintable(run.out));
    QCOMPARE(programLines(run.err), QStringList());
    // Printing help or the version must not create settings, games or any other file in the config
    // folder.
    QVERIFY(QDir(configHome).isEmpty());
}

void CliPdfRunTest::firstSheetWithoutGameExitsWithTwo()
{
    // More sheets are of a game already made: without its code the export would start a new one.
    const QString file = dir.filePath(QStringLiteral("more.pdf"));
    // The refusal happens on the arguments alone: `--first` without `--game` exits 2 before any
    // PDF, config file or data folder is made, as the three checks below show.
    const ProgramRun run = runProgram({"--export", file, "--first", "41"}, configHome);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(programLines(run.err),
             QStringList{QStringLiteral("quillbrook: --first needs --game CODE: more sheets "
                                        "belong to a game already made (see quillbrook --help)")});
    QVERIFY(!QFileInfo::exists(file));
    QVERIFY(QDir(configHome).isEmpty());
    QVERIFY(!QFileInfo::exists(dataHomeBeside(configHome)));
}

void CliPdfRunTest::unwritableFileExitsWithOne_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<Standing>("standing");
    // The limit counts from the start of the file, so it is set just below the size of a complete
    // export.
    QTest::addColumn<bool>("fullDisk"); // full as the end of the file is written
    QTest::addColumn<QString>("told");  // how the message ends
    QTest::newRow("folder missing") << "no such folder/sheets.pdf" << Standing::Nothing << false
                                    << "No such file or directory.";
    QTest::newRow("disk full") << "sheets.pdf" << Standing::Nothing << true
                               << "it could not be written completely. Is the disk full?";
    QTest::newRow("FIFO") << "fifo.pdf" << Standing::Fifo << false << "it is not a regular file.";
    QTest::newRow("device node") << "device.pdf" << Standing::Device << false << "it is not a regular file.";
    QTest::newRow("link to a file") << "link.pdf" << Standing::LinkToFile << false << "it is a link.";
    // clang-format on
}

void CliPdfRunTest::unwritableFileExitsWithOne()
{
    QFETCH(QString, name);
    QFETCH(Standing, standing);
    QFETCH(bool, fullDisk);
    QFETCH(QString, told);
    // Files are placed in the per-test config folder, so the link target and the FIFO never
    // collide between rows.
    const QString file = QDir(configHome).filePath(name);
    const QString linked = QDir(configHome).filePath(QStringLiteral("linked.pdf"));
    const QByteArray encoded = QFile::encodeName(file);
    if (standing == Standing::Fifo)
        QCOMPARE(mkfifo(encoded.constData(), 0600), 0);
    // Without the right to make a device node the row is skipped rather than failed.
    if (standing == Standing::Device && mknod(encoded.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        QSKIP("a device node needs root");
    if (standing == Standing::LinkToFile) {
        QFile target(linked);
        // The target holds four known bytes so a later read shows whether the program wrote
        // through the link.
        QVERIFY(target.open(QIODevice::WriteOnly) && target.write("kept") == 4);
        target.close();
        QVERIFY(QFile::link(linked, file));
    }
    // Taken before any run; `kindAt(file)` after the failed run must match, so a FIFO, device or
    // link is left as it was, and with nothing there (kind 0) no partial file may remain.
    const mode_t kind = kindAt(file);
    // One game's sheets, the same cards both times, so the file full at the end is that much shorter.
    const QStringList arguments{QStringLiteral("--export"), file, QStringLiteral("--game"), QStringLiteral("ABC234")};
    rlim_t room = 0;
    if (fullDisk) {
        // A first run with no limit measures how big the complete export is; the fixed `--game`
        // makes the second run write the same cards and so the same size.
        QCOMPARE(runProgram(arguments, configHome).exitCode, 0);
        // Worked example: a complete file of 50,000 bytes gives a room of 49,700, so the second
        // run is cut off 300 bytes before its end.
        room = rlim_t(QFileInfo(file).size() - 300);
        // The measuring run's PDF is removed so the limited run starts from no file, matching the
        // kind 0 recorded above.
        QVERIFY(QFile::remove(file));
    }
    const ProgramRun run = runProgram(arguments, configHome, room);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    const QStringList lines = programLines(run.err);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0],
             QStringLiteral("quillbrook: The sheets could not be written to \"%1\": %2")
                 .arg(QDir::toNativeSeparators(file), told));
    QCOMPARE(kindAt(file), kind);
    // The game's file made for the sheets is taken away again: no sheet of it was made.
    QCOMPARE(QFileInfo::exists(dataHomeBeside(configHome) + QStringLiteral("/quillbrook/games/ABC234.txt")), fullDisk);
    if (standing == Standing::LinkToFile) {
        QFile target(linked);
        QVERIFY(target.open(QIODevice::ReadOnly));
        QCOMPARE(target.readAll(), QByteArray("kept"));
    }
}

void CliPdfRunTest::exportUsesTheSavedSettingsAndLeavesThemAlone()
{
    const QString preferences = QDir(configHome).filePath(QStringLiteral("quillbrook.txt"));
    QFile saved(preferences);
    QVERIFY(saved.open(QIODevice::WriteOnly));
    // Two titles and a font size, so page 4 can be checked for both titles and the file for being
    // left byte for byte unchanged.
    const QByteArray content = "#MyTitle1 Saturday Social\n#MyTitle2 Mind the Gap\n#Title1FontSize 28\n";
    saved.write(content);
    saved.close();
    // Recorded before the run so an unchanged timestamp shows the program did not rewrite the file
    // even with the same content.
    const QDateTime written = QFileInfo(preferences).lastModified();

    const QString file = dir.filePath(QStringLiteral("four.pdf"));
    // The count first: options are taken in any order.
    const ProgramRun run =
        runProgram({QStringLiteral("--sheets"), QStringLiteral("4"), QStringLiteral("--export"), file}, configHome);
    QCOMPARE(run.exitCode, 0);
    // The code is six characters from 2-9 and A-Z; the anchors require this single line to be the
    // whole of standard output, with the path escaped so its characters are matched literally.
    QVERIFY2(QRegularExpression(QStringLiteral("^Game [2-9A-Z]{6}: wrote 4 sheets to %1\n$")
                                    .arg(QRegularExpression::escape(QDir::toNativeSeparators(file))))
                 .match(run.out)
                 .hasMatch(),
             qPrintable(run.out));
    QCOMPARE(programLines(run.err), QStringList()); // no progress when standard error is not a terminal

    const QList<PdfPage> pages = Pdf::pages(file);
    QCOMPARE(pages.size(), 4);
    QStringList words;
    // The last of the four pages is read, to show the saved titles reach every sheet and not only
    // the first.
    for (const PdfWord &word : pages[3].words)
        words << word.text;
    QVERIFY2(words.join(u' ').contains(QLatin1String("Saturday Social")), qPrintable(words.join(u' ')));
    QVERIFY(words.join(u' ').contains(QLatin1String("Mind the Gap")));

    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), content);
    QCOMPARE(QFileInfo(preferences).lastModified(), written);
    // The run adds nothing beside the preferences file: games go to the data folder, and the PDF
    // is written under `dir`.
    QCOMPARE(QDir(configHome).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("quillbrook.txt")});
}

void CliPdfRunTest::exportWithoutPreferenceFileCreatesNone()
{
    const QString file = dir.filePath(QStringLiteral("default.pdf"));
    const ProgramRun run = runProgram({QStringLiteral("--export"), file}, configHome);
    QCOMPARE(run.exitCode, 0);
    // With no `--sheets`, the export is expected to write ten pages.
    QCOMPARE(Pdf::pages(file).size(), 10);
    QVERIFY(QDir(configHome).isEmpty());
}

void CliPdfRunTest::exportWithoutGameMakesANewOne()
{
    const QString file = dir.filePath(QStringLiteral("new game.pdf"));
    // The `--sheets=1` form checks that the option's value can be joined with `=` as well as given
    // as the next argument.
    const ProgramRun run = runProgram({QStringLiteral("--export"), file, QStringLiteral("--sheets=1")}, configHome);
    QCOMPARE(run.exitCode, 0);
    const QRegularExpressionMatch said =
        QRegularExpression(QStringLiteral("^Game ([2-9A-HJKMNP-Z]{6}): wrote 1 sheet to (.*)\n$")).match(run.out);
    QVERIFY2(said.hasMatch(), qPrintable(run.out));
    QCOMPARE(said.captured(2), QDir::toNativeSeparators(file));
    const QString code = said.captured(1);
    const QStringList pages = pageTexts(file);
    QCOMPARE(pages.size(), 1);
    QVERIFY2(pages[0].endsWith(QStringLiteral("Game %1 \u00b7 Sheet 1").arg(code)), qPrintable(pages[0]));
    // A new game is saved with its first sheet recorded, so `sheetsMade` reads back "1".
    QCOMPARE(sheetsMade(configHome, code), QByteArray("1"));

    // Another run, another game.
    const ProgramRun again = runProgram({QStringLiteral("--export"), file, QStringLiteral("--sheets=1")}, configHome);
    QCOMPARE(again.exitCode, 0);
    // Only the prefix is compared, so the check holds whatever new code the second run draws, as
    // long as it differs from the first.
    QVERIFY2(!again.out.startsWith(QStringLiteral("Game %1:").arg(code)), qPrintable(again.out));
}

void CliPdfRunTest::cardsCarryTheCheckCodesOfTheirGame_data()
{
    QTest::addColumn<QStringList>("kind");
    QTest::addColumn<int>("cards"); // a sheet's
    // An empty option list gives the 75-ball game, whose sheets carry four cards; the 90-ball row
    // carries six.
    QTest::newRow("75 balls") << QStringList() << 4;
    QTest::newRow("90 balls") << QStringList{QStringLiteral("--balls"), QStringLiteral("90")} << 6;
}

void CliPdfRunTest::cardsCarryTheCheckCodesOfTheirGame()
{
    QFETCH(QStringList, kind);
    QFETCH(int, cards);
    const QString file = dir.filePath(QStringLiteral("codes.pdf"));
    const ProgramRun run =
        runProgram(QStringList{QStringLiteral("--export"), file, QStringLiteral("--sheets=2")} + kind, configHome);
    QCOMPARE(run.exitCode, 0);
    // Standard output starts with "Game " (five characters), so characters 5 to 10 are the
    // six-character code.
    const QString code = run.out.mid(5, 6);
    // The secret is read back from the saved game file, so the expected numbers below follow from
    // what the program kept, not from its output.
    const QByteArray secret = secretKept(configHome, code);
    QCOMPARE(secret.size(), 32);
    QStringList pages = pageTexts(file);
    QCOMPARE(pages.size(), 2);
    for (int sheet = 1; sheet <= 2; ++sheet)
        for (int card = 1; card <= cards; ++card)
            QVERIFY2(pages[sheet - 1].contains(printedCardNumber(secret, {sheet, card})), qPrintable(pages[sheet - 1]));

    // More sheets of the game next week carry codes of the same secret.
    const ProgramRun more = runProgram(QStringList{QStringLiteral("--export"), file, QStringLiteral("--game"), code,
                                                   QStringLiteral("--first=3"), QStringLiteral("--sheets=1")},
                                       configHome);
    QCOMPARE(more.exitCode, 0);
    // Exporting more sheets must reuse the stored secret rather than draw a new one; the same PDF
    // path is overwritten, so `pages[0]` now holds sheet 3.
    QCOMPARE(secretKept(configHome, code), secret);
    pages = pageTexts(file);
    for (int card = 1; card <= cards; ++card)
        QVERIFY2(pages[0].contains(printedCardNumber(secret, {3, card})), qPrintable(pages[0]));
}

void CliPdfRunTest::gameMadeBeforeCheckCodesPrintsNone()
{
    const QString folder = dataHomeBeside(configHome) + QStringLiteral("/quillbrook/games");
    QVERIFY(QDir().mkpath(folder));
    // The game file has a `#made` range but no `#secret` line, standing for a game saved before
    // check codes existed.
    QVERIFY(writeFile(folder + QStringLiteral("/WXYZ99.txt"), "#code WXYZ99\n#made 1-2\n#pattern line\n#calls \n"));
    const QString file = dir.filePath(QStringLiteral("old game.pdf"));
    const ProgramRun run =
        runProgram({"--export", file, "--game", "WXYZ99", "--first", "3", "--sheets", "1"}, configHome);
    QCOMPARE(run.exitCode, 0);
    const QString page = pageTexts(file).value(0);
    // Card labels are sheet-card, so "3-1" and "3-4" show the page holds the four cards of sheet
    // 3.
    QVERIFY2(page.contains(QLatin1String("3-1")) && page.contains(QLatin1String("3-4")), qPrintable(page));
    QCOMPARE(page.count(u'\u00b7'), 1); // the game's label's alone: no card has a code
    // The recorded range grows from "1-2" to "1-3" once sheet 3 is made.
    QCOMPARE(sheetsMade(configHome, QStringLiteral("WXYZ99")), QByteArray("1-3"));
    QCOMPARE(secretKept(configHome, QStringLiteral("WXYZ99")), QByteArray()); // nor made up for it
}

void CliPdfRunTest::exportLeavesALinkedGameFileAlone()
{
    // A save through the link would put a file in its place: the sheets are written, their game is not.
    const QString folder = dataHomeBeside(configHome) + QStringLiteral("/quillbrook/games");
    QVERIFY(QDir().mkpath(folder));
    const QString elsewhere = QDir(configHome).filePath(QStringLiteral("elsewhere.txt"));
    QFile target(elsewhere);
    // The target holds one `#code` line of 13 bytes, compared byte for byte after the run to show
    // it was not rewritten.
    QVERIFY(target.open(QIODevice::WriteOnly) && target.write("#code WXYZ99\n") == 13);
    target.close();
    QVERIFY(QFile::link(elsewhere, folder + QStringLiteral("/WXYZ99.txt")));

    const QString file = dir.filePath(QStringLiteral("linked game.pdf"));
    const ProgramRun run = runProgram({"--export", file, "--sheets=1", "--game", "WXYZ99"}, configHome);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(Pdf::pages(file).size(), 1);
    // The save failure is reported on standard error while the exit code stays 0, because the
    // sheets themselves were written.
    QVERIFY2(run.err.contains(QStringLiteral("Game WXYZ99 could not be saved")), qPrintable(run.err));
    // The link itself must still be there, not replaced by a regular file.
    QVERIFY(QFileInfo(folder + QStringLiteral("/WXYZ99.txt")).isSymLink());
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), QByteArray("#code WXYZ99\n"));
}

void CliPdfRunTest::fileNameCannotRewriteTheTerminal()
{
    // A name that would clear the screen and start a line of its own, were it printed as it is.
    const QString file = dir.filePath(QStringLiteral("clear\x1b[2J\nGame OK.pdf"));
    const ProgramRun run = runProgram({"--export", file, "--sheets=1", "--game", "WXYZ99"}, configHome);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(Pdf::pages(file).size(), 1);
    // The path is printed with the escape byte as the text \x1b and the newline as \n, so the
    // output stays one line and cannot pass for a second "Game" line.
    QCOMPARE(run.out, QStringLiteral("Game WXYZ99: wrote 1 sheet to %1/clear\\x1b[2J\\nGame OK.pdf\n").arg(dir.path()));
}

void CliPdfRunTest::stripsAreCountedAsStrips()
{
    const QString file = dir.filePath(QStringLiteral("strips.pdf"));
    const ProgramRun run =
        runProgram({"--export", file, "--balls", "90", "--sheets", "2", "--game", "ABC234"}, configHome);
    QCOMPARE(run.exitCode, 0);
    // With 90 balls each sheet is reported as a strip, and the two strips make two pages.
    QCOMPARE(run.out, QStringLiteral("Game ABC234: wrote 2 strips to %1\n").arg(QDir::toNativeSeparators(file)));
    QCOMPARE(Pdf::pages(file).size(), 2);
}

void CliPdfRunTest::gameAndFirstWriteTheSameSheetsEveryRun()
{
    const QString first = dir.filePath(QStringLiteral("week one.pdf"));
    const QString second = dir.filePath(QStringLiteral("week two.pdf"));
    // Code "abc-234" and "ABC 234" are both reported as ABC234, so case, hyphens and spaces do not
    // make a different game; the second run also gives its options in another order.
    const ProgramRun one = runProgram({"--export", first, "--sheets", "3", "--game", "abc-234"}, configHome);
    const ProgramRun two =
        runProgram({"--first", "2", "--game", "ABC 234", "--export", second, "--sheets", "3"}, configHome);
    QCOMPARE(one.exitCode, 0);
    QCOMPARE(two.exitCode, 0);
    QCOMPARE(one.out, QStringLiteral("Game ABC234: wrote 3 sheets to %1\n").arg(QDir::toNativeSeparators(first)));
    QCOMPARE(two.out, QStringLiteral("Game ABC234: wrote 3 sheets to %1\n").arg(QDir::toNativeSeparators(second)));
    // Runs recording sheets 1-3 and then 2-4 leave the single merged range "1-4".
    QCOMPARE(sheetsMade(configHome, QStringLiteral("ABC234")), QByteArray("1-4"));

    // Sheets 1-3, then 2-4: the sheets both hold are the same, numbers and all.
    const QStringList early = pageTexts(first);
    const QStringList late = pageTexts(second);
    QCOMPARE(early.size(), 3);
    QCOMPARE(late.size(), 3);
    // `late.mid(0, 2)` is sheets 2 and 3 of the second run and `early.mid(1, 2)` the same sheets
    // of the first, so they must match word for word.
    QCOMPARE(late.mid(0, 2), early.mid(1, 2));
    for (int page = 0; page < 3; ++page) {
        // The second run started at sheet 2, so page index 0 is sheet 2, index 2 is sheet 4.
        const int sheet = page + 2;
        QVERIFY2(late[page].endsWith(QStringLiteral("Game ABC234 \u00b7 Sheet %1").arg(sheet)), qPrintable(late[page]));
        for (int card = 1; card <= 4; ++card)
            QVERIFY(late[page].contains(QStringLiteral("%1-%2").arg(sheet).arg(card)));
    }
    // Sheet 4 of the second file is compared with sheet 3 of the first and must differ, so the
    // sheets are not all identical.
    QVERIFY(late[2] != early[2]);
}

void CliPdfRunTest::qtOptionFirstStillExports()
{
    // Qt's option goes to Qt: the export runs as without it, and no window opens (the run would not end).
    const QString file = dir.filePath(QStringLiteral("styled.pdf"));
    // `-style Fusion` comes before the program's own options; had it opened a window the process
    // would not return and the test would time out.
    const ProgramRun run = runProgram({"-style", "Fusion", "--export", file, "--sheets", "1"}, configHome);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.endsWith(QStringLiteral("wrote 1 sheet to %1\n").arg(QDir::toNativeSeparators(file))),
             qPrintable(run.out));
    QCOMPARE(Pdf::pages(file).size(), 1);
}

namespace {

// A list of `count` words, "word 1" to "word N", with a comment, an empty line and a repeat among them.
QString writeWordList(const QString &path, int count)
{
    // The comment line and the blank line precede the words; each word is indented by two spaces,
    // so the list is expected to tolerate leading blanks.
    QString text = QStringLiteral("# the hall's list\n\n");
    for (int i = 1; i <= count; ++i)
        text += QStringLiteral("  Word%1\n").arg(i);
    // "WORD1" differs from "Word1" only in case; the export test expects it to be named as a
    // repeat, and the error rows expect the entry count to exclude it.
    text += QStringLiteral("WORD1\n");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(text.toUtf8());
    return path;
}

} // namespace

void CliPdfRunTest::wordsExportDealsTheSameCardsFromTheCodeAndList()
{
    const QString list = writeWordList(dir.filePath(QStringLiteral("list.txt")), 20);
    const QString first = dir.filePath(QStringLiteral("first.pdf"));
    // Shared by both runs so the second differs from the first only in its output file and in
    // leaving out the call sheet.
    const QStringList options{"--words", list, "--grid", "4", "--game", "ABC234", "--sheets", "2"};
    const ProgramRun run = runProgram(QStringList{"--export", first} + options, configHome);
    QCOMPARE(run.exitCode, 0);
    // The repeat is named; 20 entries for 16 cells make cards that overlap heavily.
    const QStringList notes = programLines(run.err);
    // Exactly two notes are expected on standard error: the repeat first, then the overlap
    // warning.
    QCOMPARE(notes.size(), 2);
    QVERIFY2(notes[0].contains(QLatin1String("WORD1")), qPrintable(notes[0]));
    QVERIFY2(notes[1].contains(QLatin1String("overlap heavily")), qPrintable(notes[1]));

    const QStringList pages = pageTexts(first);
    // The call sheet may take more than one page, so only a lower bound is checked, and all pages
    // from index 2 are joined into one text.
    QVERIFY2(pages.size() >= 3, qPrintable(pages.join(u'\n'))); // two pages of cards, then the call sheet
    QVERIFY2(pages[1].contains(QStringLiteral("Game ABC234 \u00b7 Sheet 2")), qPrintable(pages[1]));
    const QString callSheet = pages.mid(2).join(u' ');
    for (int i = 1; i <= 20; ++i)
        QVERIFY2(callSheet.contains(QStringLiteral("Word%1").arg(i)), qPrintable(callSheet));
    // Only the list's words fill the cards, four to a page, each card in its quarter: no word twice on a card.
    const PdfPage page = Pdf::pages(first).first();
    QList<QStringList> cards(4);
    for (const PdfWord &word : page.words) {
        // Only words shaped like the list's entries are kept; labels, titles and check codes on
        // the page are skipped.
        if (!QRegularExpression(QStringLiteral("^Word\\d+$")).match(word.text).hasMatch())
            continue;
        const QPointF centre = word.box.center();
        // The index picks the quarter: a centre past half the height adds 2 and past half the
        // width adds 1, e.g. a word centred right of the middle and above the half-height line
        // lands in card 1.
        cards[(centre.y() > page.size.height() / 2) * 2 + (centre.x() > page.size.width() / 2)] << word.text;
    }
    for (const QStringList &card : cards) {
        // A 4x4 card has 16 cells and the list's words fill all of them, and the set size of 16
        // shows no word appears twice on one card.
        QCOMPARE(card.size(), 16);
        QCOMPARE(QSet<QString>(card.begin(), card.end()).size(), 16);
    }

    // The same code and list deal the same cards; without the call sheet, its pages are left out.
    const QString again = dir.filePath(QStringLiteral("again.pdf"));
    const ProgramRun second = runProgram(QStringList{"--export", again, "--no-call-sheet"} + options, configHome);
    QCOMPARE(second.exitCode, 0);
    // The same code and options must deal the same two card pages word for word, and with
    // `--no-call-sheet` nothing follows them.
    QCOMPARE(pageTexts(again), pages.mid(0, 2));
}

void CliPdfRunTest::unusableListExitsWithTwo_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("error");
    // The counted entry is the row's `entries` value; the expected minimum is one less than the
    // card's cells when the centre is free.
    QTest::newRow("too short for 5x5 with a free centre")
        << QStringList{"--words", "LIST"} << 23
        << "--words: The list has 23 entries, but a 5x5 card with a free centre needs at least 24";
    QTest::newRow("too short without the free centre")
        << QStringList{"--words", "LIST", "--no-free"} << 24
        << "--words: The list has 24 entries, but a 5x5 card needs at least 25";
    // The list file is still written with 30 entries, but the option names a path that does not
    // exist.
    QTest::newRow("no such list") << QStringList{"--words", "LIST-missing"} << 30
                                  << "--words: \"LIST-missing\" is not a file";
    // The folder is made empty, and only the error's prefix is checked because the message itself
    // is not fixed here.
    QTest::newRow("a folder without pictures") << QStringList{"--pictures", "FOLDER"} << 0 << "--pictures: ";
    QTest::newRow("too few pictures") << QStringList{"--pictures", "FOLDER", "--grid", "3", "--no-free"} << 8
                                      << "--pictures: The folder has 8 pictures, but a 3x3 card needs at least 9";
}

void CliPdfRunTest::unusableListExitsWithTwo()
{
    QFETCH(QStringList, options);
    QFETCH(int, entries);
    QFETCH(QString, error);
    const QString list = writeWordList(dir.filePath(QStringLiteral("list.txt")), entries);
    // Each row gets its own picture folder named after its data tag, so earlier rows' pictures
    // never count.
    const QString folder = dir.filePath(QStringLiteral("pictures ") + QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    QImage picture(8, 8, QImage::Format_RGB32);
    // Pictures are made only for `--pictures` rows, one per entry, each filled with a different
    // hue (30 degrees apart) so they are not all the same image.
    for (int i = 1; options.contains(QStringLiteral("--pictures")) && i <= entries; ++i) {
        picture.fill(QColor::fromHsv(i * 30, 200, 200));
        QVERIFY(picture.save(folder + QStringLiteral("/picture %1.png").arg(i)));
    }
    // LIST and FOLDER are placeholders in the row data, replaced by real paths; only LIST appears
    // in an expected message, so only it is replaced in `error`.
    options.replaceInStrings(QStringLiteral("LIST"), list);
    options.replaceInStrings(QStringLiteral("FOLDER"), folder);
    error.replace(QStringLiteral("LIST"), list);
    const QString file = dir.filePath(QStringLiteral("words.pdf"));
    const ProgramRun run = runProgram(QStringList{"--export", file} + options, configHome);
    QCOMPARE(run.exitCode, 2);
    const QStringList lines = programLines(run.err);
    // Only the last line of standard error is checked, so warnings printed before the refusal do
    // not fail the row.
    QVERIFY2(!lines.isEmpty() && lines.last().startsWith(QStringLiteral("quillbrook: ") + error)
                 && lines.last().endsWith(QLatin1String(" (see quillbrook --help)")),
             qPrintable(run.err));
    // A refused list means no PDF is written at all.
    QVERIFY(!QFileInfo::exists(file));
}

// A character of private use, which no font package draws, would print as nothing: refused before anything is
// written, as a list too short is.
void CliPdfRunTest::undrawnEntryExitsWithTwo()
{
    const QString list = writeWordList(dir.filePath(QStringLiteral("undrawn.txt")), 30);
    {
        QFile file(list);
        QVERIFY(file.open(QIODevice::Append));
        // The private-use character starts an extra entry appended after the list, so the list is
        // long enough and only the undrawn entry can cause the refusal.
        file.write(QStringLiteral("\ue000 star\n").toUtf8());
    }
    const QString file = dir.filePath(QStringLiteral("undrawn.pdf"));
    const ProgramRun run = runProgram({"--export", file, "--words", list}, configHome);
    QCOMPARE(run.exitCode, 2);
    // `value` returns an empty string when there is no line at all, so a silent run fails the
    // comparison instead of reading out of range.
    QCOMPARE(programLines(run.err).value(programLines(run.err).size() - 1),
             QStringLiteral("quillbrook: No font on this computer draws these words, so they would print as nothing: "
                            "\"\ue000 star\" (the character U+E000, of private use or not yet assigned). Change them "
                            "(see quillbrook --help)"));
    QVERIFY(!QFileInfo::exists(file));
}

void CliPdfRunTest::moreSheetsOfASavedGameAreDealtAsItsFirst_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("first");   // the options of sheets 1-2 of game ABC234
    QTest::addColumn<QStringList>("second");  // those of sheets 2-3
    QTest::addColumn<QString>("refused");     // how the usage error starts; none when the sheets are written and recorded
    QTest::addColumn<bool>("sameLayout");     // sheet 2 printed alike both times

    const QStringList words{"--words", "LIST"};
    // Leaving an option out on the second run keeps the game's saved setting, so the 2-a-page
    // layout of the first run is expected again.
    QTest::newRow("75 balls, cards a page left out") << QStringList{"--per-page", "2"} << QStringList() << ""
                                                     << true;
    QTest::newRow("75 balls, other cards a page") << QStringList() << QStringList{"--per-page", "2"}
        << "--per-page 2 would deal other cards than game ABC234, which is numbers 1-75, 4 cards a page: leave it "
           "out to print more sheets of that game" << false;
    QTest::newRow("own words, all left out") << words + QStringList{"--grid", "4", "--per-page", "2"} << QStringList()
                                             << "" << true;
    // Repeating the same list without the other options is accepted: the saved grid and
    // free-centre settings stand.
    QTest::newRow("own words, the same list again") << words + QStringList{"--grid", "4", "--no-free"} << words << ""
                                                    << true;
    QTest::newRow("own words, another list") << words + QStringList{"--grid", "4"}
        << QStringList{"--words", "OTHER"}
        << "--words \"OTHER\" would deal other cards than game ABC234, which is 30 own words, 4x4, 4 cards a page"
        << false;
    QTest::newRow("own words, other cards a page") << words << QStringList{"--per-page", "2"}
        << "--per-page 2 would deal other cards than game ABC234, which is 30 own words, 5x5, 4 cards a page"
        << false;
    QTest::newRow("own words, no free centre") << words << words + QStringList{"--no-free"}
        << "--no-free would deal other cards than game ABC234, which is 30 own words, 5x5, 4 cards a page" << false;
    QTest::newRow("own words without a free centre, another size") << words + QStringList{"--no-free"}
        << words + QStringList{"--grid", "4"}
        << "--grid 4 would deal other cards than game ABC234, which is 30 own words, 5x5 without a free centre, 4 "
           "cards a page" << false;
    // Switching the number of balls changes which cards are dealt, so it is refused like the other
    // changes.
    QTest::newRow("90 balls, then 75") << QStringList{"--balls", "90"} << QStringList{"--balls", "75"}
        << "--balls 75 would deal other cards than game ABC234, which is numbers 1-90 (tickets)" << false;
    // Strips a page only lay the same strips out.
    QTest::newRow("90 balls, other strips a page") << QStringList{"--balls", "90", "--per-page", "2"}
                                                   << QStringList{"--balls", "90"} << "" << false;
    QTest::newRow("90 balls, strips a page alone") << QStringList{"--balls", "90"} << QStringList{"--per-page", "2"}
                                                   << "" << false;
    // Four strips a page is not offered for 90-ball games; these are refused with another wording
    // than dealing changes.
    QTest::newRow("90 balls, four strips a page") << QStringList{"--balls", "90"} << QStringList{"--per-page", "4"}
        << "--per-page 4 does not go with game ABC234, which is numbers 1-90 (tickets)" << false;
    // clang-format on
}

void CliPdfRunTest::moreSheetsOfASavedGameAreDealtAsItsFirst()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QString, refused);
    QFETCH(bool, sameLayout);
    const QString list = writeWordList(dir.filePath(QStringLiteral("list.txt")), 30);
    QString other;
    // A second list of 30 words with distinct text, so a game made from LIST can be asked to
    // continue with OTHER.
    for (int i = 1; i <= 30; ++i)
        other += QStringLiteral("Other%1\n").arg(i);
    const QString otherList = dir.filePath(QStringLiteral("other.txt"));
    QVERIFY(writeFile(otherList, other.toUtf8()));
    // Placeholders are replaced in both option lists through pointers, so the fetched copies used
    // below are the ones changed.
    for (QStringList *options : {&first, &second}) {
        options->replaceInStrings(QStringLiteral("LIST"), list);
        options->replaceInStrings(QStringLiteral("OTHER"), otherList);
    }
    // Only OTHER appears in an expected refusal, so only it is replaced in `refused`.
    refused.replace(QStringLiteral("OTHER"), otherList);
    const QString early = QDir(configHome).filePath(QStringLiteral("early.pdf"));
    const QString late = QDir(configHome).filePath(QStringLiteral("late.pdf"));

    const ProgramRun one =
        runProgram(QStringList{"--export", early, "--game", "ABC234", "--sheets", "2"} + first, configHome);
    QCOMPARE(one.exitCode, 0);
    const ProgramRun two = runProgram(
        QStringList{"--export", late, "--game", "ABC234", "--first", "2", "--sheets", "2"} + second, configHome);
    // Neither an accepted nor a refused second run may report that the game could not be saved.
    QVERIFY2(!two.err.contains(QLatin1String("could not be saved")), qPrintable(two.err));
    if (!refused.isEmpty()) {
        QCOMPARE(two.exitCode, 2);
        const QStringList told = programLines(two.err);
        QVERIFY2(!told.isEmpty() && told.last().startsWith(QStringLiteral("quillbrook: ") + refused)
                     && told.last().endsWith(QLatin1String(" (see quillbrook --help)")),
                 qPrintable(two.err));
        // A refused run writes no PDF and leaves the recorded range at "1-2", as after the first
        // run.
        QVERIFY(!QFileInfo::exists(late));
        QCOMPARE(sheetsMade(configHome, QStringLiteral("ABC234")), QByteArray("1-2"));
        return;
    }
    QCOMPARE(two.exitCode, 0);
    // The accepted run adds sheet 3, so the record merges 1-2 and 2-3 into "1-3".
    QCOMPARE(sheetsMade(configHome, QStringLiteral("ABC234")), QByteArray("1-3"));
    if (sameLayout)
        QCOMPARE(pageTexts(late).at(0), pageTexts(early).at(1));
}

// Creates the application object the test needs and runs every private slot, each preceded by
// `init`.
QTEST_MAIN(CliPdfRunTest)
#include "cli_pdf_run.moc"
