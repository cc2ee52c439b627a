// Own patterns without a window: kept in the preference file and read back, a damaged entry passed over with
// nothing else lost, the rules for their names, the cards they are offered for, and the check by their name
// (in-process and through the real program).

#include "cards/OwnPatterns.h"
#include "cli/GameCommands.h"
#include "game/Game.h"
#include "game/GameFile.h"
#include "prefs/PrefModule.h"
#include "prefs/Prefs.h"
#include "settings/Module1.h"
#include "support/Files.h"
#include "support/ProgramRun.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTest>

#include <memory>

// Checks own patterns without a window. It covers the round trip of ownPatternText and
// readOwnPattern, the preference loader, ownPatternNameProblem, how Game::patterns adds own
// patterns after the built-in ones, and how checkCommand, loadGame and the real program take an
// own pattern by name in any letter case. The fixtures are drawn from rows of X and '.' through
// squareGrid, so no test spells bit values. prefModule.ownPatterns is set directly as the shared
// state the code under test reads. Each test gets a fresh TestEnvironment. The metatype
// declaration lets OwnPattern be a data column.
Q_DECLARE_METATYPE(OwnPattern)

namespace {

// Cells of a square card of `size` from its rows, X for a cell of the shape.
CellSet drawn(const QStringList &rows)
{
    // The grid side is the number of rows. Each X ORs in grid.bit(column, row), so {".X.", "XXX",
    // ".X."} sets five bits.
    const Grid grid = squareGrid(int(rows.size()), false);
    CellSet cells = 0;
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column)
            if (rows[row][column] == u'X')
                cells |= grid.bit(column, row);
    return cells;
}

const OwnPattern letterT{QStringLiteral("Letter T"), 5, drawn({"XXXXX", "..X..", "..X..", "..X..", "..X.."})};
const OwnPattern smallCross{QStringLiteral("Small cross"), 3, drawn({".X.", "XXX", ".X."})};

// Card 1-1 of ABC234: 5 27 43 53 62 / 7 22 45 56 70 / 12 23 free 55 72 / 8 30 44 59 67 / 4 20 37 50 75
const QString letterTCalls = QStringLiteral("B5 I27 N43 G53 O62 N45 N44 N37");

} // namespace

class PatternsOwnTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void textIsReadBack_data();
    void textIsReadBack();
    void damagedTextIsNone_data();
    void damagedTextIsNone();
    void keptInPreferenceFile();
    void damagedEntryIsSkippedAlone();
    void nameRules_data();
    void nameRules();
    void offeredForCardsOfTheirSize_data();
    void offeredForCardsOfTheirSize();
    void checkTakesOwnPatternByName_data();
    void checkTakesOwnPatternByName();
    void savedGameMayBePlayedForOwnPattern();
    void programChecksWithOwnPatternFromSettings();

private:
    std::unique_ptr<TestEnvironment> environment;
};

void PatternsOwnTest::init()
{
    environment = std::make_unique<TestEnvironment>();
}

void PatternsOwnTest::cleanup()
{
    environment.reset();
}

void PatternsOwnTest::textIsReadBack_data()
{
    QTest::addColumn<OwnPattern>("pattern");
    QTest::newRow("5x5") << letterT;
    QTest::newRow("3x3") << smallCross;
    QTest::newRow("4x4 corners") << OwnPattern{QStringLiteral("Box"), 4, drawn({"X..X", "....", "....", "X..X"})};
    // The name holds a double quote and a backslash, both of which the text form must escape and
    // restore.
    QTest::newRow("quotes and backslashes")
        << OwnPattern{QStringLiteral("Say \"hi\" \\o/"), 3, drawn({"X..", "...", "..X"})};
    QTest::newRow("other scripts") << OwnPattern{QStringLiteral("Ёлка 🎄 شجرة"), 5, drawn({"..X..", ".XXX.", "XXXXX"})};
    // A pattern with no cell still survives the round trip.
    QTest::newRow("no cell yet") << OwnPattern{QStringLiteral("Empty"), 4, 0};
}

void PatternsOwnTest::textIsReadBack()
{
    QFETCH(OwnPattern, pattern);
    const std::optional<OwnPattern> read = readOwnPattern(ownPatternText(pattern));
    QVERIFY(read);
    QCOMPARE(*read, pattern);
}

void PatternsOwnTest::damagedTextIsNone_data()
{
    // The rows show what is refused. The name must be in double quotes with no escape but quote
    // and backslash, followed by one space. Then come square rows joined by '/', of 3 to 5 cells a
    // side, marked only X or '.'.
    QTest::addColumn<QString>("text");
    QTest::newRow("no quotes") << "Letter XXX/.X./.X.";
    QTest::newRow("quote not closed") << "\"Letter XXX/.X./.X.";
    QTest::newRow("unknown escape") << "\"L\\n\" XXX/.X./.X.";
    QTest::newRow("no space after name") << "\"L\"XXX/.X./.X.";
    QTest::newRow("row too short") << "\"L\" XXX/.X/.X.";
    QTest::newRow("not square") << "\"L\" XXX/.X./.X./...";
    QTest::newRow("too small") << "\"L\" XX/.X";
    QTest::newRow("too large") << "\"L\" XXXXXX/....../....../....../....../......";
    QTest::newRow("other mark") << "\"L\" XXX/.o./.X.";
    QTest::newRow("nothing after name") << "\"L\" ";
}

void PatternsOwnTest::damagedTextIsNone()
{
    QFETCH(QString, text);
    QVERIFY(!readOwnPattern(text));
}

void PatternsOwnTest::keptInPreferenceFile()
{
    prefModule.ownPatterns = {letterT, smallCross};
    QVERIFY(savePrefsTo(environment->preferenceFile()).saved());
    resetSharedState();
    QVERIFY(loadPrefsFrom(environment->preferenceFile()).isEmpty());
    QCOMPARE(prefModule.ownPatterns, (QList<OwnPattern>{letterT, smallCross}));
}

void PatternsOwnTest::damagedEntryIsSkippedAlone()
{
    // "Broken" and "Bad row" are malformed, "line" is a built-in name, and "LETTER t" repeats
    // "Letter T" in another case. Only these four are dropped: the titles around them and the two
    // good patterns load.
    QVERIFY(writeFile(environment->preferenceFile(),
                      "#MyTitle1 Club night\n"
                      "#OwnPattern \"Letter T\" XXXXX/..X../..X../..X../..X..\n"
                      "#OwnPattern \"Broken XXX/.X./.X.\n"
                      "#OwnPattern \"Bad row\" XXX/.X/.X.\n"
                      "#OwnPattern \"line\" XXX/.../...\n"
                      "#OwnPattern \"LETTER t\" X../.../...\n"
                      "#OwnPattern \"Small cross\" .X./XXX/.X.\n"
                      "#MyTitle2 Hall\n"));
    // The skipped entries are not reported as a problem.
    QVERIFY(loadPrefsFrom(environment->preferenceFile()).isEmpty());
    QCOMPARE(prefModule.ownPatterns, (QList<OwnPattern>{letterT, smallCross}));
    QCOMPARE(Module1.MyTitle1, QStringLiteral("Club night"));
    QCOMPARE(Module1.MyTitle2, QStringLiteral("Hall"));
}

void PatternsOwnTest::nameRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("plain") << "Letter T" << true;
    QTest::newRow("other script") << "Ёлка" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("spaces only") << "   " << false;
    QTest::newRow("leading space") << " Letter" << false;
    // Built-in names are refused in any letter case, including the 90-ball stage names.
    QTest::newRow("built-in command-line name") << "line" << false;
    QTest::newRow("built-in name, other case") << "any LINE" << false;
    QTest::newRow("90-ball stage") << "Full-House" << false;
    QTest::newRow("taken, other case") << "small CROSS" << false;
    QTest::newRow("line break") << "Two\nlines" << false;
    QTest::newRow("text turned around") << QStringLiteral("abc\u202Edef") << false;
    // The limit is 40 characters: one more is refused.
    QTest::newRow("41 letters") << QString(41, u'a') << false;
    QTest::newRow("40 letters") << QString(40, u'a') << true;
}

void PatternsOwnTest::nameRules()
{
    QFETCH(QString, name);
    QFETCH(bool, allowed);
    // "Small cross" is the only name taken, so "small CROSS" clashes regardless of case.
    const QString problem = ownPatternNameProblem(name, {QStringLiteral("Small cross")});
    QCOMPARE(problem.isEmpty(), allowed);
    // Each refusal is a whole sentence, ending with a period.
    if (!allowed)
        QVERIFY(problem.endsWith(u'.'));
}

void PatternsOwnTest::offeredForCardsOfTheirSize_data()
{
    QTest::addColumn<GameKindId>("kind");
    QTest::addColumn<int>("gridSize");
    QTest::addColumn<QStringList>("own");
    QTest::newRow("75-ball") << GameKindId::Numbers75 << 5 << QStringList{"Letter T"};
    QTest::newRow("words 3x3") << GameKindId::Words << 3 << QStringList{"Small cross"};
    // Neither own pattern has 4 cells a side.
    QTest::newRow("words 4x4") << GameKindId::Words << 4 << QStringList{};
    QTest::newRow("pictures 5x5") << GameKindId::Pictures << 5 << QStringList{"Letter T"};
    // 90-ball tickets get no own pattern, although the grid size is 5.
    QTest::newRow("90-ball tickets") << GameKindId::Numbers90 << 5 << QStringList{};
}

void PatternsOwnTest::offeredForCardsOfTheirSize()
{
    QFETCH(GameKindId, kind);
    QFETCH(int, gridSize);
    QFETCH(QStringList, own);
    // "Not drawn" is 5x5 but has no cell, and it is never offered.
    prefModule.ownPatterns = {letterT, smallCross, OwnPattern{QStringLiteral("Not drawn"), 5, 0}};
    Game game;
    game.setup.kind = kind;
    game.setup.gridSize = gridSize;
    const QList<Pattern> builtIn = game.kind().patterns(game.setup);
    const QList<Pattern> offered = game.patterns();
    // The built-in patterns come first and unchanged. The own patterns follow.
    QCOMPARE(offered.mid(0, builtIn.size()), builtIn);
    QCOMPARE(patternCliNames(offered.mid(builtIn.size())), own);
}

void PatternsOwnTest::checkTakesOwnPatternByName_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("called");
    QTest::addColumn<bool>("wins");
    QTest::newRow("complete") << "Letter T" << letterTCalls << true;
    QTest::newRow("any letter case") << "LETTER t" << letterTCalls << true;
    // chopped(4) drops " N37", the last cell of the column.
    QTest::newRow("one short") << "Letter T" << letterTCalls.chopped(4) << false;
    QTest::newRow("the line alone does not") << "Letter T" << QStringLiteral("B5 I27 N43 G53 O62") << false;
}

void PatternsOwnTest::checkTakesOwnPatternByName()
{
    QFETCH(QString, pattern);
    QFETCH(QString, called);
    QFETCH(bool, wins);
    prefModule.ownPatterns = {letterT};
    CheckOptions options{QStringLiteral("1-1"), QStringLiteral("ABC234"), called, pattern};
    // won starts as the opposite of the expected result, so the comparison proves checkCommand set
    // it.
    bool won = !wins;
    QString error, note;
    const QString report = checkCommand(options, &won, &error, &note);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(won, wins);
    // The report uses the stored spelling even when the request was "LETTER t".
    QVERIFY2(report.contains(QLatin1String("Letter T")), qPrintable(report));

    // Without it among the settings the name is none.
    prefModule.ownPatterns.clear();
    // With the pattern gone, the same request gives no report and an error naming the option.
    QVERIFY(checkCommand(options, &won, &error, &note).isEmpty());
    QVERIFY2(error.startsWith(QLatin1String("--pattern: ")), qPrintable(error));
}

void PatternsOwnTest::savedGameMayBePlayedForOwnPattern()
{
    prefModule.ownPatterns = {letterT};
    const QString path = environment->dataHome() + QStringLiteral("/ABC234.txt");
    QVERIFY(writeFile(path,
                      "#code ABC234\n#pattern Letter T\n#calls B5 I27\n"
                      "#winner 1-1 2 2026-12-13T19:20:00Z letter t\n"));
    Game game;
    QString error;
    QCOMPARE(loadGame(path, &game, &error), GameLoad::Loaded);
    QCOMPARE(game.currentPattern().name, QStringLiteral("Letter T"));
    QCOMPARE(game.currentPattern().shapes.first().cells, letterT.cells);
    QCOMPARE(game.winners.first().pattern, QStringLiteral("Letter T"));
}

void PatternsOwnTest::programChecksWithOwnPatternFromSettings()
{
    QVERIFY(writeFile(environment->preferenceFile(), "#OwnPattern \"Letter T\" XXXXX/..X../..X../..X../..X..\n"));
    QProcessEnvironment set;
    // Both XDG variables point into the environment, so the program reads this preference file and
    // not the user's.
    set.insert(QStringLiteral("XDG_CONFIG_HOME"), environment->configHome());
    set.insert(QStringLiteral("XDG_DATA_HOME"), environment->dataHome());
    const QStringList check{QStringLiteral("--check"),   QStringLiteral("1-1"),      QStringLiteral("--game"),
                            QStringLiteral("ABC234"),    QStringLiteral("--called"), letterTCalls,
                            QStringLiteral("--pattern"), QStringLiteral("letter t")};
    const ProgramRun wins = runProgram(check, set);
    // A win exits 0 and prints the stored name.
    QCOMPARE(wins.exitCode, 0);
    QVERIFY2(wins.out.contains(QLatin1String("Wins with Letter T")), qPrintable(wins.out));

    QVERIFY(writeFile(environment->preferenceFile(), "#MyTitle1 No own patterns\n"));
    const ProgramRun unknown = runProgram(check, set);
    // An unknown pattern name exits 2, with the error on standard error.
    QCOMPARE(unknown.exitCode, 2);
    QVERIFY2(unknown.err.contains(QLatin1String("--pattern")), qPrintable(unknown.err));
}

QTEST_GUILESS_MAIN(PatternsOwnTest)
#include "patterns_own.moc"
