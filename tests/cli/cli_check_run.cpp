// `quillbrook --check` and `--calls` through the real program: verdicts with the options given and with a
// saved game filling in (the one printed or played last, or the one --game names), the check's usage errors as
// exit 2 and one line, the saved game printed, and the game of an export becoming the one they take. How the
// options are read is cli_options's. Output into a pipe whose reader has gone ends the program normally.

#include "cards/GameKind.h"
#include "support/Files.h"
#include "support/PermissionsEnforced.h"
#include "support/ProgramRun.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

namespace {

// Card 1-1 of ABC234: 5 27 43 53 62 / 7 22 45 56 70 / 12 23 free 55 72 / 8 30 44 59 67 / 4 20 37 50 75
const QByteArray cornersGame = "#code ABC234\n#pattern corners\n#calls B5 O62 B4 O75\n";
// Printed before it, not played since.
const QByteArray olderGame = "#code 7XK2MQ\n#made 1-40\n#pattern full\n#calls \n#changed 2026-01-01T19:00:00Z\n";

} // namespace

// Runs the real program with the data and config folders of each test row, then checks its exit
// code, its output and its one-line errors.
class CliCheckRunTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before all tests.
    void initTestCase();
    // Runs before every test function and every data row.
    void init();

    void checkPrintsCardAndVerdict_data();
    void checkPrintsCardAndVerdict();
    void checkUsageErrorsExitWithTwo_data();
    void checkUsageErrorsExitWithTwo();
    void callsPrintsSavedGame_data();
    void callsPrintsSavedGame();
    void exportedGameIsTheOneTaken();
    void unrecordedExportIsSaidSo();
    void unrecordedSheetsOfASavedGameAreSaidSo();
    void wordGameIsCheckedByItsEntries();
    void ticketCheckRefusesWhatIsNotOfItsGame_data();
    void ticketCheckRefusesWhatIsNotOfItsGame();
    void changedPictureIsNamed();
    void outputIntoAClosedPipeEndsNormally_data();
    void outputIntoAClosedPipeEndsNormally();

private:
    // Writes the saved game (and an older one) into this test's data folder; nothing for an empty `content`.
    void saveGameFile(const QByteArray &content);
    // Starts the program with `arguments`. `inChild` runs in the child process before the program
    // starts.
    ProgramRun run(const QStringList &arguments,
                   void (*inChild)() = &PermissionsEnforced::forProgramsStartedHere) const;
    QString gamesFolder() const { return dataHome + QStringLiteral("/quillbrook/games"); }
    QString gameFile() const { return gamesFolder() + QStringLiteral("/ABC234.txt"); }

    // Holds one folder per test row, and the files the tests export.
    QTemporaryDir dir;
    // The current row's folder, set by init().
    QString dataHome;
};

void CliCheckRunTest::initTestCase()
{
    QVERIFY(dir.isValid());
    // The program under test is named by QUILLBROOK_BINARY. Without an executable there, no test
    // below can run.
    QVERIFY(QFileInfo(qEnvironmentVariable("QUILLBROOK_BINARY")).isExecutable());
}

void CliCheckRunTest::init()
{
    // The test name plus the data tag gives each row its own folder, for example
    // "callsPrintsSavedGamedamaged". Saved games of one row never reach another.
    const QString name =
        QString::fromLatin1(QTest::currentTestFunction()) + QString::fromLatin1(QTest::currentDataTag());
    dataHome = dir.filePath(name);
    QVERIFY(QDir().mkpath(dataHome));
}

void CliCheckRunTest::saveGameFile(const QByteArray &content)
{
    // Empty content writes no files at all, which is how rows get the "no saved game" case.
    if (content.isEmpty())
        return;
    QVERIFY(QDir().mkpath(gamesFolder()));
    QVERIFY(writeFile(gameFile(), content));
    // The older game is always written beside the current one, so the program must pick between
    // two saved games.
    QVERIFY(writeFile(gamesFolder() + QStringLiteral("/7XK2MQ.txt"), olderGame));
}

ProgramRun CliCheckRunTest::run(const QStringList &arguments, void (*inChild)()) const
{
    QProcessEnvironment set;
    // The data home and config home both point at the row's folder, so the program's saved games
    // and settings land there.
    set.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    set.insert(QStringLiteral("XDG_CONFIG_HOME"), dataHome);
    return runProgram(arguments, set, inChild);
}

void CliCheckRunTest::checkPrintsCardAndVerdict_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("note"); // a line after the verdict

    const QString anyLine = QStringLiteral("Game ABC234, card 1-1, pattern Any line");
    const QString corners = QStringLiteral("Game ABC234, card 1-1, pattern Four corners");
    // "abc-234", in lower case and with a dash, is read as ABC234. "B5,I27 43 53 62" mixes
    // lettered and bare numbers. Together they complete row 1 at the fifth call.
    QTest::newRow("all given, wins") << QByteArray()
                                     << QStringList{"--check",         "1-1",       "--game", "abc-234", "--called",
                                                    "B5,I27 43 53 62", "--pattern", "line"}
                                     << 0 << anyLine << "Wins with Any line (row 1): complete at call 5; 5 calls made."
                                     << "";
    // Without 62, the missing number is named with its letter: O62.
    QTest::newRow("all given, does not win") << QByteArray()
        << QStringList{"--check", "1-1", "--game", "ABC234", "--called", "5 27 43 53", "--pattern", "line"} << 1
        << anyLine << "Does not win yet: needs 1 more number for Any line: O62." << "";
    // The "=" forms are used, with an empty call list. Row 3's free centre means that line needs
    // only four numbers, so the verdict names B12 I23 G55 O72.
    QTest::newRow("no calls yet") << QByteArray()
                                  << QStringList{"--check=1-1", "--game=ABC234", "--called=", "--pattern=line"} << 1
                                  << anyLine << "Does not win yet: needs 4 more numbers for Any line: B12 I23 G55 O72."
                                  << "";
    // Sheet 10000 is the last one, and still a valid card number.
    QTest::newRow("a card of the last sheet") << QByteArray()
        << QStringList{"--check", "10000-4", "--game", "ABC234", "--called", "2 27 43 52 65", "--pattern", "line"} << 0
        << "Game ABC234, card 10000-4, pattern Any line" << "Wins with Any line (row 1): complete at call 5" << "";
    // The pattern and calls come from the saved file. Card 1-1's corners are 5, 62, 4 and 75, all
    // called, so the card wins at call 4.
    QTest::newRow("all from the saved game") << cornersGame << QStringList{"--check", "1-1"} << 0 << corners
                                             << "Wins with Four corners: complete at call 4; 4 calls made." << "";
    // Qt's option goes to Qt, and the check runs without a window all the same.
    QTest::newRow("Qt's option first") << cornersGame << QStringList{"-platform", "offscreen", "--check", "1-1"} << 0
                                       << corners << "Wins with Four corners: complete at call 4; 4 calls made." << "";
    // The code is typed in lower case and the card number with spaces; both are accepted.
    QTest::newRow("saved game, its code given")
        << cornersGame << QStringList{"--game", "abc234", "--check", " 1 - 1 "} << 0 << corners
        << "Wins with Four corners: complete at call 4; 4 calls made." << "";
    // --pattern overrides the saved pattern, and its case is ignored. With B5, O75 and the free
    // centre, the diagonal needs only I22 and G59.
    QTest::newRow("saved game, another pattern")
        << cornersGame << QStringList{"--check", "1-1", "--pattern", "LINE"} << 1 << anyLine
        << "Does not win yet: needs 2 more numbers for Any line: I22 G59." << "";
    // --called replaces the saved calls. 5, 62 and 4 leave the corner 75.
    QTest::newRow("saved game, other calls")
        << cornersGame << QStringList{"--check", "1-1", "--called", "5 62 4"} << 1 << corners
        << "Does not win yet: needs 1 more number for Four corners: O75." << "";
    QTest::newRow("another game, all given") << cornersGame
        << QStringList{"--check", "1-1", "--game", "7XK2MQ", "--called", "9 29 35 49 69", "--pattern", "line"} << 0
        << "Game 7XK2MQ, card 1-1, pattern Any line" << "Wins with Any line (row 1)" << "";
    // The code names the other saved file, whose pattern is full house with no calls. Its 25 cells
    // less the free one make 24.
    QTest::newRow("saved game of the code given") << cornersGame << QStringList{"--check", "1-1", "--game", "7xk2mq"}
        << 1 << "Game 7XK2MQ, card 1-1, pattern Full house" << "Does not win yet: needs 24 more numbers" << "";
    // A saved game that records sheets 1-40 as made.
    const QByteArray printed = "#code ABC234\n#made 1-40\n#pattern line\n#calls B5 I27 N43 G53 O62\n";
    QTest::newRow("a card of a sheet made") << printed << QStringList{"--check", "40-4"} << 1
        << "Game ABC234, card 40-4, pattern Any line" << "Does not win yet" << "";
    QTest::newRow("its code given, a sheet made") << printed << QStringList{"--check", "1-1", "--game", "ABC234"}
        << 0 << anyLine << "Wins with Any line (row 1)" << "";
    // The card is checked and wins, but a note says its sheet was never made. The exit code is
    // then 1, not 0.
    QTest::newRow("a winning card of a sheet never made")
        << printed << QStringList{"--check", "10000-4", "--called", "2 27 43 52 65"} << 1
        << "Game ABC234, card 10000-4, pattern Any line" << "Wins with Any line (row 1): complete at call 5"
        << "Sheet 10000 was not made for game ABC234: its sheets are 1-40.";
    // clang-format on
}

void CliCheckRunTest::checkPrintsCardAndVerdict()
{
    QFETCH(QByteArray, saved);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, heading);
    QFETCH(QString, verdict);
    QFETCH(QString, note);
    saveGameFile(saved);

    const ProgramRun check = run(arguments);
    QCOMPARE(check.exitCode, exitCode);
    // A check that runs prints nothing on standard error.
    QCOMPARE(programLines(check.err), QStringList());
    QStringList lines = check.out.split(u'\n', Qt::SkipEmptyParts);
    // The note is the last line, so it is taken off before the lines are counted.
    if (!note.isEmpty())
        QCOMPARE(lines.takeLast(), note);
    QCOMPARE(lines.size(), 9); // heading, letters, five rows, key, verdict
    QCOMPARE(lines.first(), heading);
    // simplified() collapses the column spacing around the letters.
    QCOMPARE(lines[1].simplified(), QStringLiteral("B I N G O"));
    // Only the start of the verdict is compared, so a row may give just the part that matters.
    QVERIFY2(lines.last().startsWith(verdict), qPrintable(lines.last()));
    if (!saved.isEmpty())
        QCOMPARE(fileBytes(gameFile()), saved); // read, never written
}

void CliCheckRunTest::checkUsageErrorsExitWithTwo_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("mentions");

    // A valid rest of the command, so only the first argument of each row is at fault.
    const QStringList given{"--game", "ABC234", "--called", "5 27", "--pattern", "line"};
    // A card number of 5 after the dash is refused.
    QTest::newRow("card 5") << QByteArray() << QStringList{"--check", "12-5"} + given
                            << "\"12-5\" is not a card number";
    QTest::newRow("sheet 0") << QByteArray() << QStringList{"--check", "0-1"} + given << "\"0-1\" is not a card number";
    // Sheet 10001 is refused, and the message names the valid range.
    QTest::newRow("beyond the last sheet") << QByteArray() << QStringList{"--check", "10001-1"} + given << "1 to 10000";
    QTest::newRow("bad code") << QByteArray()
                              << QStringList{"--check", "1-1", "--game", "ABI234", "--called", "5", "--pattern", "x"}
                              << "\"ABI234\" is not a game code";
    QTest::newRow("short code") << QByteArray()
                                << QStringList{"--check", "1-1", "--game", "ABC23", "--called", "5", "--pattern", "x"}
                                << "\"ABC23\" is not a game code";
    // 76 is above the 75-ball range.
    QTest::newRow("number above 75") << QByteArray() << QStringList{"--check",  "1-1",   "--game",    "ABC234",
                                                                    "--called", "12 76", "--pattern", "x"}
                                     << "\"76\" is not a bingo number";
    QTest::newRow("number 0") << cornersGame << QStringList{"--check", "1-1", "--called", "0"}
                              << "\"0\" is not a bingo number";
    QTest::newRow("letter not its number") << cornersGame << QStringList{"--check", "1-1", "--called", "B5 I12"}
                                           << "\"I12\" has the wrong letter: 12 is B12";
    // "5" and "B5" count as the same call.
    QTest::newRow("number called twice") << cornersGame << QStringList{"--check", "1-1", "--called", "5,B5"}
                                         << "B5 is called twice";
    // The message lists every known pattern name.
    QTest::newRow("unknown pattern") << cornersGame << QStringList{"--check", "1-1", "--pattern", "diagonal"}
                                     << "\"diagonal\" is none of line, two-lines, corners, x, edge, full";
    QTest::newRow("no saved game, no code")
        << QByteArray() << QStringList{"--check", "1-1", "--called", "5", "--pattern", "x"}
        << "there is no saved game, so give --game CODE";
    // The code is given but no calls or pattern, and no saved game supplies them, so both options
    // are asked for.
    QTest::newRow("no saved game, calls left out") << QByteArray() << QStringList{"--check", "1-1", "--game", "ABC234"}
        << "there is no saved game ABC234, so give --called LIST and --pattern NAME";
    // The pattern is given but not the calls, so only --called is asked for.
    QTest::newRow("saved game is another")
        << cornersGame << QStringList{"--check", "1-1", "--game", "XYZ789", "--pattern", "x"}
        << "there is no saved game XYZ789, so give --called LIST";
    // A saved file that breaks a calling rule is reported with the file's name and the reason.
    QTest::newRow("saved game damaged") << QByteArray("#code ABC234\n#pattern corners\n#calls B5 B5\n")
                                        << QStringList{"--check", "1-1"}
                                        << "ABC234.txt cannot be read: its calls: B5 is called twice";
    // clang-format on
}

void CliCheckRunTest::checkUsageErrorsExitWithTwo()
{
    QFETCH(QByteArray, saved);
    QFETCH(QStringList, arguments);
    QFETCH(QString, mentions);
    saveGameFile(saved);

    const ProgramRun check = run(arguments);
    // Usage errors exit with 2, print nothing on standard output and write one line starting
    // "quillbrook: ".
    QCOMPARE(check.exitCode, 2);
    QCOMPARE(check.out, QString());
    const QStringList lines = programLines(check.err);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(QLatin1String("quillbrook: ")) && lines[0].contains(mentions), qPrintable(lines[0]));
}

void CliCheckRunTest::callsPrintsSavedGame_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("saved");
    // Sets what stands at the game file's place, or what permissions it has, before the run.
    QTest::addColumn<QString>("inItsPlace"); // "folder", "unreadable folder", "unreadable file" or nothing
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("mentions"); // in the one line on standard error

    const QStringList calls{"--calls"};
    QTest::newRow("a game with calls") << cornersGame << "" << calls << 0
                                       << "Game ABC234\nPattern Four corners (corners)\n4 calls: B5 O62 B4 O75\n" << "";
    QTest::newRow("a game without calls") << QByteArray("#code ABC234\n#pattern full\n#calls \n") << "" << calls << 0
                                          << "Game ABC234\nPattern Full house (full)\nNo calls yet.\n" << "";
    // "7XK-2MQ" with a dash names the other saved game.
    QTest::newRow("another saved game") << cornersGame << "" << QStringList{"--calls", "--game", "7XK-2MQ"} << 0
                                        << "Game 7XK2MQ\nPattern Full house (full)\nNo calls yet.\n" << "";
    // A game that is not saved exits with 1, not the usage exit 2.
    QTest::newRow("a game not saved") << cornersGame << "" << QStringList{"--calls", "--game", "ZZZ999"} << 1 << ""
                                      << "there is no saved game ZZZ999.";
    QTest::newRow("no saved game") << QByteArray() << "" << calls << 1 << "" << "there is no saved game";
    QTest::newRow("damaged") << QByteArray("#code ABC234\n#pattern line\n#calls B5 B5\n") << "" << calls << 1 << ""
                             << "ABC234.txt cannot be read: its calls: B5 is called twice.";
    // A pattern missing from the settings falls back to Any line. The notice goes to standard
    // output, and the exit is 0.
    QTest::newRow("played for a pattern gone with the settings")
        << QByteArray("#code ABC234\n#pattern Letter T\n#calls B5\n") << "" << calls << 0
        << "Game ABC234\nPattern Any line (line)\nGame ABC234 is played for the pattern \"Letter T\", which is no "
           "longer among the patterns: it goes on with Any line.\n1 call: B5\n" << "";
    QTest::newRow("a folder in its place") << QByteArray() << "folder" << calls << 1 << ""
                                           << "cannot be read: it is not a regular file";
    QTest::newRow("a file that cannot be read") << cornersGame << "unreadable file" << calls << 1 << ""
                                                << "ABC234.txt cannot be read: Permission denied";
    // Write and execute only: the folder cannot be listed.
    QTest::newRow("a folder that cannot be read") << cornersGame << "unreadable folder" << calls << 1 << ""
                                                  << "/quillbrook/games cannot be read: Permission denied";
    // clang-format on
}

void CliCheckRunTest::callsPrintsSavedGame()
{
    QFETCH(QByteArray, saved);
    QFETCH(QString, inItsPlace);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, mentions);
    saveGameFile(saved);
    if (inItsPlace == u"folder")
        QVERIFY(QDir().mkpath(gameFile()));
    else if (inItsPlace == u"unreadable file")
        QVERIFY(QFile::setPermissions(gameFile(), QFile::WriteOwner));
    else if (inItsPlace == u"unreadable folder")
        QVERIFY(QFile::setPermissions(gamesFolder(), QFile::WriteOwner | QFile::ExeOwner));

    const ProgramRun calls = run(arguments);
    // Full permissions come back before any compare can end the test, so the temporary folder can
    // still be removed.
    QFile::setPermissions(gamesFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(calls.exitCode, exitCode);
    QCOMPARE(calls.out, out);
    const QStringList lines = programLines(calls.err);
    if (mentions.isEmpty()) {
        QCOMPARE(lines, QStringList());
    } else {
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(QLatin1String("quillbrook: ")) && lines[0].contains(mentions),
                 qPrintable(lines[0]));
    }
}

void CliCheckRunTest::exportedGameIsTheOneTaken()
{
    // Last week's game, with its calls; then the sheets of this week's game are exported.
    saveGameFile(cornersGame);
    // The exported file goes in the shared folder, outside the data home.
    const QString file = dir.filePath(QStringLiteral("next.pdf"));
    const ProgramRun exported =
        run({QStringLiteral("--export"), file, QStringLiteral("--sheets"), QStringLiteral("5")});
    QCOMPARE(exported.exitCode, 0);
    // The second word is "CODE:"; chopping drops the colon. The code is not given, so it is read
    // from the output.
    const QString code = exported.out.section(u' ', 1, 1).chopped(1); // "Game CODE: wrote 5 sheets to ..."
    QVERIFY2(exported.out.startsWith(QStringLiteral("Game %1: wrote 5 sheets to ").arg(code)),
             qPrintable(exported.out));

    // The export made its game the one taken, so --calls now reports it, not ABC234.
    const ProgramRun calls = run({QStringLiteral("--calls")});
    QCOMPARE(calls.out, QStringLiteral("Game %1\nPattern Any line (line)\nNo calls yet.\n").arg(code));
    // Nothing is called in the new game yet, so card 5-4 does not win and the exit is 1.
    const ProgramRun check = run({QStringLiteral("--check"), QStringLiteral("5-4")});
    QCOMPARE(check.exitCode, 1);
    QVERIFY2(check.out.startsWith(QStringLiteral("Game %1, card 5-4, pattern Any line\n").arg(code)),
             qPrintable(check.out));
    // Sheet 6 lies past the five sheets exported.
    QVERIFY2(run({QStringLiteral("--check"), QStringLiteral("6-1")})
                 .out.endsWith(QStringLiteral("Sheet 6 was not made for game %1: its sheets are 1-5.\n").arg(code)),
             qPrintable(check.out));
    QCOMPARE(fileBytes(gameFile()), cornersGame); // last week's game is kept as it was
}

void CliCheckRunTest::unrecordedExportIsSaidSo()
{
    const QString data = dataHome + QStringLiteral("/quillbrook");
    QVERIFY(QDir().mkpath(data));
    // The data folder is made read-only, so the games folder cannot be created inside it.
    QVERIFY(QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner));
    const QString file = dir.filePath(QStringLiteral("unrecorded.pdf"));
    const ProgramRun exported = run({QStringLiteral("--export"), file, QStringLiteral("--sheets"), QStringLiteral("2"),
                                     QStringLiteral("--game"), QStringLiteral("ABC234")});
    // Permissions are restored before the compares below.
    QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(exported.exitCode, 0); // the sheets are good
    QVERIFY(exported.out.startsWith(QLatin1String("Game ABC234: wrote 2 sheets to ")));
    QVERIFY(QFileInfo(file).size() > 0);
    QCOMPARE(programLines(exported.err),
             QStringList{"quillbrook: Game ABC234 could not be saved, so the Caller will not offer it: its folder "
                         "could not be made."});
    // No game could be saved, so --calls finds none and exits with 1.
    QCOMPARE(run({QStringLiteral("--calls")}).exitCode, 1);
}

void CliCheckRunTest::unrecordedSheetsOfASavedGameAreSaidSo()
{
    // The game's file is there, and offered, but neither it nor its folder may be written.
    saveGameFile(cornersGame);
    // Both the game file and its folder are left without write permission.
    QVERIFY(QFile::setPermissions(gameFile(), QFile::ReadOwner));
    QVERIFY(QFile::setPermissions(gamesFolder(), QFile::ReadOwner | QFile::ExeOwner));
    const QString file = dir.filePath(QStringLiteral("unrecorded.pdf"));
    const ProgramRun exported =
        run({QStringLiteral("--export"), file, QStringLiteral("--game"), QStringLiteral("ABC234"),
             QStringLiteral("--first"), QStringLiteral("3"), QStringLiteral("--sheets"), QStringLiteral("2")});
    QFile::setPermissions(gamesFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(exported.exitCode, 0); // the sheets are good
    QCOMPARE(programLines(exported.err),
             QStringList{"quillbrook: Game ABC234 is saved and the Caller offers it, but its sheets 3-4 could not be "
                         "recorded in it, so their cards will be taken as not made: Permission denied."});
    // The game is still saved and read, so --calls finds it and exits with 0.
    QCOMPARE(run({QStringLiteral("--calls"), QStringLiteral("--game"), QStringLiteral("ABC234")}).exitCode, 0);
}

void CliCheckRunTest::wordGameIsCheckedByItsEntries()
{
    // A word game on a 3 x 3 grid, built here only to compute the card the export should have
    // made.
    GameSetup setup;
    setup.kind = GameKindId::Words;
    setup.gridSize = 3;
    for (int i = 1; i <= 20; ++i)
        setup.entries << QStringLiteral("Fruit, number %1").arg(i); // an entry may hold a comma
    QVERIFY(writeFile(dir.filePath(QStringLiteral("fruit.txt")), setup.entries.join(u'\n').toUtf8()));
    const ProgramRun exported =
        run({"--export", dir.filePath(QStringLiteral("fruit.pdf")), "--words",
             dir.filePath(QStringLiteral("fruit.txt")), "--grid", "3", "--game", "ABC234", "--sheets", "1"});
    QCOMPARE(exported.exitCode, 0);

    // Card 1-1's top row, typed in other letter case.
    const Card card = gameCard(QStringLiteral("ABC234"), setup, {1, 1});
    QStringList called;
    for (int column = 0; column < 3; ++column)
        called << setup.entries[card.cells[card.grid.cellAt(column, 0)] - 1].toUpper();
    const ProgramRun check =
        run({"--check", "1-1", "--called", called.join(QStringLiteral(" , ")), "--pattern", "line"});
    QCOMPARE(check.exitCode, 0);
    QVERIFY2(check.out.contains(QLatin1String("Wins with Any line (row 1): complete at call 3")),
             qPrintable(check.out));
    // Each line of the word card's output fits within 80 characters.
    for (const QString &line : check.out.split(u'\n'))
        QVERIFY2(line.size() <= 80, qPrintable(line));

    // "kiwi" is no entry, so the check stops as a usage error that names it.
    const ProgramRun unknown = run({"--check", "1-1", "--called", "Fruit, number 1, kiwi", "--pattern", "line"});
    QCOMPARE(unknown.exitCode, 2);
    QVERIFY2(unknown.err.contains(QLatin1String("kiwi")), qPrintable(unknown.err));

    // Kept as the saved game's calls, then printed back separated by commas.
    QVERIFY(writeFile(gameFile(),
                      fileBytes(gameFile())
                          .replace("#calls \n#call-times \n",
                                   "#calls 3 1\n#call-times 2026-12-13T20:00:00Z "
                                   "2026-12-13T20:01:00Z\n")));
    const ProgramRun calls = run({"--calls"});
    // Entry indexes 3 and 1 print back as the entries themselves, in call order.
    QVERIFY2(calls.out.contains(QLatin1String("Fruit, number 3, Fruit, number 1")), qPrintable(calls.out));
}

void CliCheckRunTest::ticketCheckRefusesWhatIsNotOfItsGame_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("a seventh ticket") << QStringList{"--check", "1-7"} << "1-7";
    QTest::newRow("a number over 90") << QStringList{"--check", "1-1", "--called", "5 91"} << "91";
    QTest::newRow("a pattern of 75 balls") << QStringList{"--check", "1-1", "--pattern", "corners"} << "corners";
}

void CliCheckRunTest::ticketCheckRefusesWhatIsNotOfItsGame()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, mentions);
    const QString file = dir.filePath(QStringLiteral("strips.pdf"));
    // Exports one strip of a 90-ball game as ABC234, which then becomes the saved game the checks
    // take.
    QCOMPARE(run({"--export", file, "--balls", "90", "--game", "ABC234", "--sheets", "1"}).exitCode, 0);
    const ProgramRun ticket = run({"--check", "1-1", "--called", "1 2 3", "--pattern", "one-line"});
    QCOMPARE(ticket.exitCode, 1);
    // A ticket has three rows and no letter line, so its check prints six lines.
    QCOMPARE(ticket.out.split(u'\n', Qt::SkipEmptyParts).size(), 6); // heading, three rows, key, verdict

    const ProgramRun check = run(arguments);
    // Each argument that does not fit the 90-ball game is a usage error.
    QCOMPARE(check.exitCode, 2);
    const QStringList lines = programLines(check.err);
    QVERIFY2(lines.size() == 1 && lines[0].contains(mentions), qPrintable(check.err));
}

void CliCheckRunTest::changedPictureIsNamed()
{
    const QString folder = dir.filePath(QStringLiteral("pictures"));
    QVERIFY(QDir().mkpath(folder));
    // Nine 16 x 16 pictures, picture i in hue i × 36 degrees, so no two are equal.
    QImage picture(16, 16, QImage::Format_RGB32);
    for (int i = 1; i <= 9; ++i) {
        picture.fill(QColor::fromHsv(i * 36, 200, 200));
        QVERIFY(picture.save(folder + QStringLiteral("/picture_%1.png").arg(i)));
    }
    // A 3 x 3 grid takes all nine pictures.
    QCOMPARE(run({"--export", dir.filePath(QStringLiteral("pictures.pdf")), "--pictures", folder, "--grid", "3",
                  "--game", "ABC234", "--sheets", "1"})
                 .exitCode,
             0);
    // With nothing changed since the export, the check writes no errors.
    QCOMPARE(programLines(run({"--check", "1-1"}).err), QStringList());

    // Picture 2 is overwritten in black and picture 5 is removed. The check names each kind of
    // change separately.
    picture.fill(Qt::black);
    QVERIFY(picture.save(folder + QStringLiteral("/picture_2.png")));
    QVERIFY(QFile::remove(folder + QStringLiteral("/picture_5.png")));
    const ProgramRun check = run({"--check", "1-1"});
    // The card still prints, and the check exits with 1 while the error lines name the pictures.
    QCOMPARE(check.exitCode, 1);
    QCOMPARE(programLines(check.err),
             QStringList{"quillbrook: These pictures are gone or cannot be read: \"picture_5.png\". These pictures "
                         "changed since the game was made: \"picture_2.png\"."});
}

void CliCheckRunTest::outputIntoAClosedPipeEndsNormally_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("version") << QStringList{"--version"} << 0;
    QTest::newRow("help") << QStringList{"--help"} << 0;
    QTest::newRow("calls") << QStringList{"--calls"} << 0;
    QTest::newRow("a check") << QStringList{"--check", "1-1"} << 0;
}

void CliCheckRunTest::outputIntoAClosedPipeEndsNormally()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    // A saved game, so that --calls and --check have something to print.
    saveGameFile(cornersGame);
    // As `quillbrook --calls | true` from a shell: standard output a pipe nobody reads any more, and a write
    // to it deadly unless the program says otherwise.
    const ProgramRun ended = run(arguments, [] {
        PermissionsEnforced::forProgramsStartedHere();
        int ends[2];
        // Standard output becomes the write end of a new pipe. If that fails, the child exits with
        // 99 and the exit-code compare fails. Both ends are then closed, which leaves no reader
        // for standard output.
        if (::pipe(ends) != 0 || ::dup2(ends[1], STDOUT_FILENO) < 0)
            ::_exit(99);
        ::close(ends[0]);
        ::close(ends[1]);
        // The default action is restored in case the parent ignored SIGPIPE. Only the program's
        // own handling can then keep the write from ending it.
        std::signal(SIGPIPE, SIG_DFL);
    });
    // Each command must end with its usual exit code, even though its output went into a pipe with
    // no reader.
    QCOMPARE(ended.exitCode, exitCode); // -1 when SIGPIPE ended it
}

QTEST_MAIN(CliCheckRunTest)
#include "cli_check_run.moc"
