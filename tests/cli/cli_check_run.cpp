// `quillbrook --check` and `--calls` through the real program: verdicts with the options given and with the
// saved game filling in, the check's usage errors as exit 2 and one line, and the saved game printed. How the
// options are read is cli_options's.

#include "support/Files.h"
#include "support/ProgramRun.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Card 1-1 of ABC234: 5 27 43 53 62 / 7 22 45 56 70 / 12 23 free 55 72 / 8 30 44 59 67 / 4 20 37 50 75
const QByteArray cornersGame = "#code ABC234\n#pattern corners\n#calls B5 O62 B4 O75\n";

} // namespace

class CliCheckRunTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void checkPrintsCardAndVerdict_data();
    void checkPrintsCardAndVerdict();
    void checkUsageErrorsExitWithTwo_data();
    void checkUsageErrorsExitWithTwo();
    void callsPrintsSavedGame_data();
    void callsPrintsSavedGame();

private:
    // Writes the saved game into this test's data folder; nothing for an empty `content`.
    void saveGameFile(const QByteArray &content);
    ProgramRun run(const QStringList &arguments) const;
    QString gameFile() const { return dataHome + QStringLiteral("/quillbrook/game.txt"); }

    QTemporaryDir dir;
    QString dataHome;
};

void CliCheckRunTest::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY(QFileInfo(qEnvironmentVariable("QUILLBROOK_BINARY")).isExecutable());
}

void CliCheckRunTest::init()
{
    const QString name =
        QString::fromLatin1(QTest::currentTestFunction()) + QString::fromLatin1(QTest::currentDataTag());
    dataHome = dir.filePath(name);
    QVERIFY(QDir().mkpath(dataHome));
}

void CliCheckRunTest::saveGameFile(const QByteArray &content)
{
    if (content.isEmpty())
        return;
    QVERIFY(QDir().mkpath(QFileInfo(gameFile()).path()));
    QVERIFY(writeFile(gameFile(), content));
}

ProgramRun CliCheckRunTest::run(const QStringList &arguments) const
{
    QProcessEnvironment set;
    set.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    set.insert(QStringLiteral("XDG_CONFIG_HOME"), dataHome);
    return runProgram(arguments, set);
}

void CliCheckRunTest::checkPrintsCardAndVerdict_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("verdict");

    const QString anyLine = QStringLiteral("Game ABC234, card 1-1, pattern Any line");
    const QString corners = QStringLiteral("Game ABC234, card 1-1, pattern Four corners");
    QTest::newRow("all given, wins") << QByteArray()
                                     << QStringList{"--check",         "1-1",       "--game", "abc-234", "--called",
                                                    "B5,I27 43 53 62", "--pattern", "line"}
                                     << 0 << anyLine << "Wins with Any line (row 1): complete at call 5; 5 calls made.";
    QTest::newRow("all given, does not win") << QByteArray()
        << QStringList{"--check", "1-1", "--game", "ABC234", "--called", "5 27 43 53", "--pattern", "line"} << 1
        << anyLine << "Does not win yet: needs 1 more number for Any line: O62.";
    QTest::newRow("no calls yet") << QByteArray()
                                  << QStringList{"--check=1-1", "--game=ABC234", "--called=", "--pattern=line"} << 1
                                  << anyLine << "Does not win yet: needs 4 more numbers for Any line: B12 I23 G55 O72.";
    QTest::newRow("a card of the last sheet") << QByteArray()
        << QStringList{"--check", "10000-4", "--game", "ABC234", "--called", "2 27 43 52 65", "--pattern", "line"} << 0
        << "Game ABC234, card 10000-4, pattern Any line" << "Wins with Any line (row 1): complete at call 5";
    QTest::newRow("all from the saved game") << cornersGame << QStringList{"--check", "1-1"} << 0 << corners
                                             << "Wins with Four corners: complete at call 4; 4 calls made.";
    // Qt's option goes to Qt, and the check runs without a window all the same.
    QTest::newRow("Qt's option first") << cornersGame << QStringList{"-platform", "offscreen", "--check", "1-1"} << 0
                                       << corners << "Wins with Four corners: complete at call 4; 4 calls made.";
    QTest::newRow("saved game, its code given")
        << cornersGame << QStringList{"--game", "abc234", "--check", " 1 - 1 "} << 0 << corners
        << "Wins with Four corners: complete at call 4; 4 calls made.";
    QTest::newRow("saved game, another pattern")
        << cornersGame << QStringList{"--check", "1-1", "--pattern", "LINE"} << 1 << anyLine
        << "Does not win yet: needs 2 more numbers for Any line: I22 G59.";
    QTest::newRow("saved game, other calls")
        << cornersGame << QStringList{"--check", "1-1", "--called", "5 62 4"} << 1 << corners
        << "Does not win yet: needs 1 more number for Four corners: O75.";
    QTest::newRow("another game, all given") << cornersGame
        << QStringList{"--check", "1-1", "--game", "7XK2MQ", "--called", "9 29 35 49 69", "--pattern", "line"} << 0
        << "Game 7XK2MQ, card 1-1, pattern Any line" << "Wins with Any line (row 1)";
    // clang-format on
}

void CliCheckRunTest::checkPrintsCardAndVerdict()
{
    QFETCH(QByteArray, saved);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, heading);
    QFETCH(QString, verdict);
    saveGameFile(saved);

    const ProgramRun check = run(arguments);
    QCOMPARE(check.exitCode, exitCode);
    QCOMPARE(programLines(check.err), QStringList());
    const QStringList lines = check.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 9); // heading, letters, five rows, key, verdict
    QCOMPARE(lines.first(), heading);
    QCOMPARE(lines[1].simplified(), QStringLiteral("B I N G O"));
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

    const QStringList given{"--game", "ABC234", "--called", "5 27", "--pattern", "line"};
    QTest::newRow("card 5") << QByteArray() << QStringList{"--check", "12-5"} + given
                            << "\"12-5\" is not a card number";
    QTest::newRow("sheet 0") << QByteArray() << QStringList{"--check", "0-1"} + given << "\"0-1\" is not a card number";
    QTest::newRow("beyond the last sheet") << QByteArray() << QStringList{"--check", "10001-1"} + given << "1 to 10000";
    QTest::newRow("bad code") << QByteArray()
                              << QStringList{"--check", "1-1", "--game", "ABI234", "--called", "5", "--pattern", "x"}
                              << "\"ABI234\" is not a game code";
    QTest::newRow("short code") << QByteArray()
                                << QStringList{"--check", "1-1", "--game", "ABC23", "--called", "5", "--pattern", "x"}
                                << "\"ABC23\" is not a game code";
    QTest::newRow("number above 75") << QByteArray() << QStringList{"--check",  "1-1",   "--game",    "ABC234",
                                                                    "--called", "12 76", "--pattern", "x"}
                                     << "\"76\" is not a bingo number";
    QTest::newRow("number 0") << cornersGame << QStringList{"--check", "1-1", "--called", "0"}
                              << "\"0\" is not a bingo number";
    QTest::newRow("letter not its number") << cornersGame << QStringList{"--check", "1-1", "--called", "B5 I12"}
                                           << "\"I12\" has the wrong letter: 12 is B12";
    QTest::newRow("number called twice") << cornersGame << QStringList{"--check", "1-1", "--called", "5,B5"}
                                         << "B5 is called twice";
    QTest::newRow("unknown pattern") << cornersGame << QStringList{"--check", "1-1", "--pattern", "diagonal"}
                                     << "\"diagonal\" is none of line, two-lines, corners, x, edge, full";
    QTest::newRow("no saved game, no code")
        << QByteArray() << QStringList{"--check", "1-1", "--called", "5", "--pattern", "x"}
        << "there is no saved game, so give --game CODE";
    QTest::newRow("no saved game, calls left out") << QByteArray() << QStringList{"--check", "1-1", "--game", "ABC234"}
        << "there is no saved game, so give --called LIST and --pattern NAME";
    QTest::newRow("saved game is another")
        << cornersGame << QStringList{"--check", "1-1", "--game", "XYZ789", "--pattern", "x"}
        << "the saved game is ABC234, not XYZ789, so give --called LIST";
    QTest::newRow("saved game damaged") << QByteArray("#code ABC234\n#pattern corners\n#calls B5 B5\n")
                                        << QStringList{"--check", "1-1"}
                                        << "cannot be read: its calls: B5 is called twice";
    // clang-format on
}

void CliCheckRunTest::checkUsageErrorsExitWithTwo()
{
    QFETCH(QByteArray, saved);
    QFETCH(QStringList, arguments);
    QFETCH(QString, mentions);
    saveGameFile(saved);

    const ProgramRun check = run(arguments);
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
    QTest::addColumn<bool>("folderInItsPlace");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("mentions"); // in the one line on standard error

    QTest::newRow("a game with calls") << cornersGame << false << 0
                                       << "Game ABC234\nPattern Four corners (corners)\n4 calls: B5 O62 B4 O75\n" << "";
    QTest::newRow("a game without calls") << QByteArray("#code 7XK2MQ\n#pattern full\n#calls \n") << false << 0
                                          << "Game 7XK2MQ\nPattern Full house (full)\nNo calls yet.\n" << "";
    QTest::newRow("no saved game") << QByteArray() << false << 1 << "" << "there is no saved game";
    QTest::newRow("damaged") << QByteArray("#code ABC234\n#pattern star\n#calls B5\n") << false << 1 << ""
                             << "cannot be read: its pattern \"star\" is none of";
    QTest::newRow("a folder in its place") << QByteArray() << true << 1 << ""
                                           << "cannot be read: it is not a regular file";
    // clang-format on
}

void CliCheckRunTest::callsPrintsSavedGame()
{
    QFETCH(QByteArray, saved);
    QFETCH(bool, folderInItsPlace);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, mentions);
    saveGameFile(saved);
    if (folderInItsPlace)
        QVERIFY(QDir().mkpath(gameFile()));

    const ProgramRun calls = run({QStringLiteral("--calls")});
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

QTEST_GUILESS_MAIN(CliCheckRunTest)
#include "cli_check_run.moc"
