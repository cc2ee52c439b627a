// A game's report as a real PDF read back: the game's code, kind and sheets, every pattern it was played for,
// its calls in order with their times over as many pages as they take under their column heads, its winners,
// long entries wrapped in their column, outside text as plain text, a full disk and a target that is no file
// leaving nothing behind, and `quillbrook --report` run end to end.

#include "game/GameLibrary.h"
#include "report/GameReport.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/Pdf.h"
#include "support/ProgramRun.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <time.h>

namespace {

// Calls one a minute from 19:00 UTC on, the times of the file's #call-times line.
QByteArray callTimes(int count)
{
    QByteArrayList times;
    // A fixed start in UTC, which initTestCase makes the local time as well.
    const QDateTime start(QDate(2026, 12, 13), QTime(19, 0), Qt::UTC);
    for (int i = 0; i < count; ++i)
        times << start.addSecs(60 * i + i % 60).toString(Qt::ISODate).toLatin1();
    // The times are joined with single spaces, the way the #call-times line lists them.
    return times.join(' ');
}

QByteArray numbersFrom(int first, int count)
{
    QByteArrayList calls;
    for (int call = first; call < first + count; ++call)
        calls << QByteArray::number(call);
    return calls.join(' ');
}

// The report's text, every page's, with runs of spaces made one.
QString reportText(const QString &file)
{
    QString text;
    // The pages are joined in order, so a search can run across page breaks.
    for (int page = 1; page <= Pdf::pageCount(file); ++page)
        text += Pdf::text(file, page);
    static const QRegularExpression spaces(QStringLiteral("[ \t]+"));
    // Column gaps become single spaces while newlines are kept, so an expected row can be written
    // with one space between its cells.
    return text.replace(spaces, QStringLiteral(" "));
}

} // namespace

// Writes game reports to PDF and reads their text and word positions back, and runs the program
// with --report.
class ReportPdfTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void reportTellsTheGame_data();
    void reportTellsTheGame();
    void manyCallsTakeManyPages();
    void columnHeadsOnEveryPage();
    void longEntriesWrapInTheirColumn();
    void noCallsNoWinners();
    void targetThatIsNoFileIsRefused_data();
    void targetThatIsNoFileIsRefused();
    void fullDiskLeavesOldFileWhole();
    void commandLineWritesReport();

private:
    // The game saved under the test's data folder and read back as the report reads it.
    Game savedFromFile(const QString &code, const QByteArray &content);
    // The folder that savedGame reads a game's file from, inside the test's data home.
    QString gamesFolder() const { return environment->dataHome() + QStringLiteral("/quillbrook/games"); }

    // A new environment is made in init and dropped in cleanup, so each test has its own.
    std::unique_ptr<TestEnvironment> environment;
    // One temporary folder serves the whole run. Reports with the same file name are overwritten
    // by later rows.
    QTemporaryDir dir;
};

void ReportPdfTest::initTestCase()
{
    // The report shows local times: the times below are UTC.
    qputenv("TZ", "UTC");
    tzset();
    QVERIFY(dir.isValid());
}

void ReportPdfTest::init()
{
    environment = std::make_unique<TestEnvironment>();
}

void ReportPdfTest::cleanup()
{
    environment.reset();
}

Game ReportPdfTest::savedFromFile(const QString &code, const QByteArray &content)
{
    // QVERIFY leaves its function with a plain return. The lambda gives it one to leave, since
    // savedFromFile itself must return a Game.
    [&] {
        QVERIFY(QDir().mkpath(gamesFolder()));
        // The game is saved as <code>.txt, the name savedGame is then asked for.
        QVERIFY(writeFile(gamesFolder() + u'/' + code + QStringLiteral(".txt"), content));
    }();
    const SavedGame saved = savedGame(code);
    // On a failed load, the loader's error text is shown.
    [&] { QVERIFY2(saved.state == GameLoad::Loaded, qPrintable(saved.error)); }();
    return saved.game;
}

void ReportPdfTest::reportTellsTheGame_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("lines"); // in the order they stand
    // A call time of '-' is printed as "not known". Each #winner line gives the sheet, the call
    // number, the time and the pattern.
    QTest::newRow("75-ball") << QByteArray("#code ABC234\n#kind 75\n#made 1-40,45-50\n#pattern corners\n"
                                           "#calls B12 I22 N40\n#call-times 2026-12-13T19:01:00Z - "
                                           "2026-12-13T19:03:30Z\n"
                                           "#winner 12-3 3 2026-12-13T19:04:10Z corners\n")
                             << QStringList{"Game ABC234",
                                            "Kind: Numbers 1-75",
                                            "Sheets made: 1-40,45-50",
                                            "Played for: Four corners",
                                            "Calls made: 3 calls",
                                            "1 B12 13 Dec 2026 19:01:00",
                                            "2 I22 not known",
                                            "3 N40 13 Dec 2026 19:03:30",
                                            "Winners",
                                            "12-3 Four corners 3 13 Dec 2026 19:04:10"};
    // "Played for" names each pattern once, in the order the winners first met it, with the game's
    // current pattern last. Corners is listed once even though two winners won with it.
    QTest::newRow("75-ball, the pattern changed")
        << QByteArray("#code PAT234\n#kind 75\n#pattern line\n#calls B1 I16 N31\n"
                      "#winner 1-1 1 2026-12-13T19:01:00Z corners\n"
                      "#winner 2-3 2 2026-12-13T19:02:00Z x\n"
                      "#winner 3-4 3 2026-12-13T19:03:00Z corners\n")
        << QStringList{"Played for: Four corners, X, Any line", "1-1 Four corners 1", "2-3 X 2", "3-4 Four corners 3"};
    // With no #made line, the report expects "Strips made: none recorded". Each call's time comes
    // from callTimes, for example the second call at 19:01:01.
    QTest::newRow("90-ball stages") << QByteArray("#code 7XK2MQ\n#kind 90\n#per-page 1\n#pattern one-line\n"
                                                  "#stage-play on\n#stage two-lines\n#calls 90 1 45\n"
                                                  "#call-times "
                                                  + callTimes(3)
                                                  + "\n"
                                                    "#winner 4-2 2 2026-12-13T19:02:00Z one-line\n"
                                                    "#winner 9-6 3 2026-12-13T19:05:00Z two-lines\n")
                                    << QStringList{"Game 7XK2MQ",
                                                   "Strips made: none recorded",
                                                   "Played for: stages One line, Two lines, Full house",
                                                   "1 90 13 Dec 2026 19:00:00",
                                                   "2 1 13 Dec 2026 19:01:01",
                                                   "3 45 13 Dec 2026 19:02:02",
                                                   "Ticket Pattern or stage Call Time",
                                                   "4-2 One line 2 13 Dec 2026 19:02:00",
                                                   "9-6 Two lines 3 13 Dec 2026 19:05:00"};
    // Calls name entries by their position: call 3 is the third entry, "&amp;". The markup must
    // come out as the literal characters. With no call times and no winners, each call's time
    // reads "not known" and the report says no winners were recorded.
    QTest::newRow("own words, as plain text")
        << QByteArray("#code WRD234\n#kind words\n#grid 3\n#free-centre no\n#per-page 4\n#entry <b>bold</b>\n"
                      "#entry banana split\n#entry &amp;\n#entry d\n#entry e\n#entry f\n#entry g\n#entry h\n"
                      "#entry i\n#entry j\n#pattern line\n#calls 3 1 2\n")
        << QStringList{"Game WRD234", "1 &amp; not known", "2 <b>bold</b> not known", "3 banana split not known",
                       "No winners were recorded."};
}

void ReportPdfTest::reportTellsTheGame()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, lines);
    // Every row's content starts with "#code ", six bytes long, so mid(6, 6) is the six-character
    // code.
    const Game game = savedFromFile(QString::fromLatin1(content.mid(6, 6)), content);
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    QString error;
    QVERIFY2(writeGameReport(file, game, &error), qPrintable(error));
    const QString text = reportText(file);
    // Each expected line is looked for after the end of the one before it, so the order is checked
    // as well as presence.
    qsizetype at = 0;
    for (const QString &line : std::as_const(lines)) {
        const qsizetype found = text.indexOf(line, at);
        QVERIFY2(found >= 0, qPrintable(QStringLiteral("\"%1\" not after %2 in:\n%3").arg(line).arg(at).arg(text)));
        at = found + line.size();
    }
}

void ReportPdfTest::manyCallsTakeManyPages()
{
    // Every one of 90 numbers, 90 first.
    const Game game = savedFromFile(QStringLiteral("MNY234"),
                                    "#code MNY234\n#kind 90\n#pattern full-house\n#calls 90 " + numbersFrom(1, 89)
                                        + "\n#call-times " + callTimes(90) + "\n");
    const QString file = dir.filePath(QStringLiteral("many.pdf"));
    QString error;
    QVERIFY2(writeGameReport(file, game, &error), qPrintable(error));
    const int pages = Pdf::pageCount(file);
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));

    // Each call on its own line, in order, none lost at a page's foot; each page says which it is.
    QStringList callLines;
    // Captures a call row's order number, call and time, for example "3 2 19:02:02".
    static const QRegularExpression callLine(QStringLiteral("^\\s*(\\d+)\\s+(\\d+)\\s+13 Dec 2026 (\\S+)\\s*$"));
    for (int page = 1; page <= pages; ++page) {
        const QString text = Pdf::text(file, page);
        // Each page carries the game's code and its own page number.
        QVERIFY2(text.contains(QStringLiteral("game MNY234 · page %1").arg(page)), qPrintable(text));
        for (const QString &line : text.split(u'\n')) {
            const QRegularExpressionMatch match = callLine.match(line);
            if (match.hasMatch())
                callLines << match.captured(1) + u' ' + match.captured(2) + u' ' + match.captured(3);
        }
    }
    QCOMPARE(callLines.size(), 90);
    for (int i = 0; i < 90; ++i) {
        const QTime time = QTime(19, 0).addSecs(60 * i + i % 60);
        // Row i must be order i + 1 and call 90 for the first row, or i after it, with the time
        // callTimes gave it.
        QCOMPARE(callLines[i], QStringLiteral("%1 %2 %3").arg(i + 1).arg(i == 0 ? 90 : i).arg(time.toString()));
    }
}

// Every row under the heads of its own table on its own page: the calls', then the winners'.
void ReportPdfTest::columnHeadsOnEveryPage()
{
    QByteArray winners;
    // Sixty winners are added on top of 90 calls, so the winners' table also runs over more than
    // one page.
    for (int sheet = 1; sheet <= 60; ++sheet)
        winners += "#winner " + QByteArray::number(sheet) + "-1 90 2026-12-13T20:30:00Z full-house\n";
    const Game game = savedFromFile(QStringLiteral("HDS234"),
                                    "#code HDS234\n#kind 90\n#pattern full-house\n#calls " + numbersFrom(1, 90)
                                        + "\n#call-times " + callTimes(90) + "\n" + winners);
    const QString file = dir.filePath(QStringLiteral("heads.pdf"));
    QString error;
    QVERIFY2(writeGameReport(file, game, &error), qPrintable(error));
    const int pages = Pdf::pageCount(file);
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));

    static const QRegularExpression callRow(QStringLiteral("^\\s*\\d+\\s+\\d+\\s+13 Dec 2026"));
    static const QRegularExpression winnerRow(QStringLiteral("^\\s*\\d+-1\\s+Full house\\s+90\\s+13 Dec 2026"));
    static const QRegularExpression callHeads(QStringLiteral("^\\s*No\\.\\s+Call\\s+Time\\s*$"));
    static const QRegularExpression winnerHeads(QStringLiteral("^\\s*Ticket\\s+Pattern or stage\\s+Call\\s+Time\\s*$"));
    int calls = 0, winnerRows = 0;
    for (int page = 1; page <= pages; ++page) {
        const QString text = Pdf::text(file, page);
        // Reset on each page, so a row on a page that has no heads above it fails the check.
        const QRegularExpression *heads = nullptr; // the last heads above, on this page
        for (const QString &line : text.split(u'\n')) {
            if (callHeads.match(line).hasMatch() || winnerHeads.match(line).hasMatch())
                heads = callHeads.match(line).hasMatch() ? &callHeads : &winnerHeads;
            const bool isCall = callRow.match(line).hasMatch();
            const bool isWinner = winnerRow.match(line).hasMatch();
            if (!isCall && !isWinner)
                continue;
            // A row must stand under the heads of its own table: a call row under the calls'
            // heads, a winner row under the winners'.
            QVERIFY2(
                heads == (isCall ? &callHeads : &winnerHeads),
                qPrintable(QStringLiteral("page %1, \"%2\" not under its heads in:\n%3").arg(page).arg(line, text)));
            (isCall ? calls : winnerRows) += 1;
        }
    }
    QCOMPARE(calls, 90);
    QCOMPARE(winnerRows, 60);
}

// An entry longer than its column stands whole in it, over as many lines as it takes, never cut short.
void ReportPdfTest::longEntriesWrapInTheirColumn()
{
    const QString longEntry = QStringLiteral("sticky treacle pudding with custard and cream and a cherry");
    const Game game = savedFromFile(QStringLiteral("WRP234"),
                                    "#code WRP234\n#kind words\n#grid 3\n#free-centre no\n#entry " + longEntry.toUtf8()
                                        + "\n#entry b\n#entry c\n#entry d\n#entry e\n#entry f\n#entry g\n#entry h\n"
                                          "#entry i\n#entry j\n#pattern line\n#calls 1 2\n");
    const QString file = dir.filePath(QStringLiteral("wrapped.pdf"));
    QString error;
    QVERIFY2(writeGameReport(file, game, &error), qPrintable(error));
    // U+2026 is the ellipsis character. Without it in the text, no entry was cut short.
    QVERIFY(!reportText(file).contains(QChar(0x2026)));

    // The calls' columns: the entry stands right of the call's number, left of its time.
    const QList<PdfWord> words = Pdf::words(file, 1);
    // The left edge of the last "Time" word on page 1 marks where the time column starts.
    qreal timeLeft = 0;
    for (const PdfWord &word : words)
        if (word.text == QLatin1String("Time"))
            timeLeft = word.box.left();
    QVERIFY(timeLeft > 0);
    QStringList found;
    QList<qreal> lineTops;
    for (const PdfWord &word : words) {
        // Only words of the long entry that lie left of the time column are gathered.
        if (!longEntry.split(u' ').contains(word.text) || word.box.left() > timeLeft)
            continue;
        found << word.text;
        QVERIFY2(word.box.right() < timeLeft, qPrintable(word.text));
        // Each distinct top is one printed line, so two or more tops mean the entry wrapped.
        if (!lineTops.contains(word.box.top()))
            lineTops << word.box.top();
    }
    // The gathered words, read in order, must join back into the whole entry.
    QCOMPARE(found.join(u' '), longEntry);
    QVERIFY2(lineTops.size() >= 2, qPrintable(QString::number(lineTops.size())));
}

void ReportPdfTest::noCallsNoWinners()
{
    // No #kind line and an empty call list: one page holding both "nothing recorded" sentences.
    const Game game = savedFromFile(QStringLiteral("NEW234"), "#code NEW234\n#made 1-5\n#pattern line\n#calls \n");
    const QString file = dir.filePath(QStringLiteral("new.pdf"));
    QString error;
    QVERIFY2(writeGameReport(file, game, &error), qPrintable(error));
    QCOMPARE(Pdf::pageCount(file), 1);
    const QString text = reportText(file);
    QVERIFY2(text.contains(QLatin1String("No calls were made.")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("No winners were recorded.")), qPrintable(text));
}

void ReportPdfTest::targetThatIsNoFileIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("told");
    QTest::newRow("folder") << "folder"
                            << "it is not a regular file.";
    QTest::newRow("link to a file") << "link.pdf"
                                    << "it is a link.";
}

void ReportPdfTest::targetThatIsNoFileIsRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, told);
    // A folder of its own holds a subfolder, a kept file and a link to that file, each a possible
    // target.
    QTemporaryDir place;
    QVERIFY(QDir(place.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(writeFile(place.filePath(QStringLiteral("kept.pdf")), "kept"));
    QVERIFY(QFile::link(place.filePath(QStringLiteral("kept.pdf")), place.filePath(QStringLiteral("link.pdf"))));
    const Game game = savedFromFile(QStringLiteral("ABC234"), "#code ABC234\n#pattern line\n#calls B12\n");
    QString error;
    // The write is refused, and the error ends with the reason given for the row.
    QVERIFY(!writeGameReport(place.filePath(name), game, &error));
    QVERIFY2(error.endsWith(told), qPrintable(error));
    QCOMPARE(fileBytes(place.filePath(QStringLiteral("kept.pdf"))), QByteArray("kept"));
    // The count is two, kept.pdf and link.pdf, so no new or partial file was left beside them.
    QCOMPARE(QDir(place.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size(), 2);
}

void ReportPdfTest::fullDiskLeavesOldFileWhole()
{
    const Game game = savedFromFile(QStringLiteral("MNY234"),
                                    "#code MNY234\n#kind 90\n#pattern full-house\n#calls " + numbersFrom(1, 90) + "\n");
    QTemporaryDir place;
    const QString file = place.filePath(QStringLiteral("report.pdf"));
    // An earlier report that a failed write must leave unchanged.
    QVERIFY(writeFile(file, "the report before"));
    QString error;
    bool written = true;
    {
        // The limit of 2000 bytes holds only inside this block, and it is checked to be in force
        // so the test cannot pass without it. The checks after the block run without it.
        const FileSizeLimit limit{rlim_t(2000)};
        QVERIFY(limit.active());
        written = writeGameReport(file, game, &error);
    }
    QVERIFY(!written);
    QVERIFY2(error.endsWith(QLatin1String("Is the disk full?")), qPrintable(error));
    QCOMPARE(fileBytes(file), QByteArray("the report before"));
    // Only report.pdf is left, so no temporary file remains after the failure.
    QCOMPARE(QDir(place.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"report.pdf"});
}

void ReportPdfTest::commandLineWritesReport()
{
    savedFromFile(QStringLiteral("ABC234"),
                  "#code ABC234\n#pattern line\n#calls B12 I22\n"
                  "#changed 2026-12-13T19:00:00Z\n");
    // This game changed later than ABC234, so it is the one reported when no --game is given.
    savedFromFile(QStringLiteral("7XK2MQ"),
                  "#code 7XK2MQ\n#pattern full\n#calls O75\n"
                  "#changed 2026-12-13T20:00:00Z\n");
    QProcessEnvironment set;
    // The program is pointed at the test's own config and data folders.
    set.insert(QStringLiteral("XDG_CONFIG_HOME"), environment->configHome());
    set.insert(QStringLiteral("XDG_DATA_HOME"), environment->dataHome());
    const QString file = dir.filePath(QStringLiteral("from the command line.pdf"));

    // The game played last, unless --game names another.
    ProgramRun run = runProgram({QStringLiteral("--report"), file}, set);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(QLatin1String("Game 7XK2MQ: report written to")), qPrintable(run.out));
    QVERIFY(reportText(file).contains(QLatin1String("1 O75")));
    // The code is given in lower case. The report of ABC234 is expected, since it holds that
    // game's second call.
    run = runProgram({QStringLiteral("--report"), file, QStringLiteral("--game"), QStringLiteral("abc234")}, set);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(reportText(file).contains(QLatin1String("2 I22")));

    run = runProgram({QStringLiteral("--report"), file, QStringLiteral("--game"), QStringLiteral("ZZZ234")}, set);
    // An unknown game gives exit code 1 and a single error line.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(programLines(run.err), QStringList{"quillbrook: there is no saved game ZZZ234."});
    run = runProgram({QStringLiteral("--report"), file, QStringLiteral("--sheets"), QStringLiteral("3")}, set);
    // Exit code 2, and an error naming --sheets, when --sheets is given with --report.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(QLatin1String("--sheets needs")), qPrintable(run.err));
}

QTEST_MAIN(ReportPdfTest)
#include "report_pdf.moc"
