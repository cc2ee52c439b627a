// The winning patterns on one card whose numbers show where they stand: column c, row r holds 15c + r + 1
// (B 1-5, I 16-20, N 31 32 free 34 35, G 46-50, O 61-65).

#include "cards/CardCheck.h"
#include "cards/Dealing.h"

#include <QTest>
#include <QTranslator>

#include <bit>
#include <utility>

namespace {

// The helpers below share this setup. Inside calls() it is written ::numbers because a local list
// there has the same name.
const GameSetup numbers; // a 75-ball game

// The list lives in a function static, so the pointer returned stays valid for the whole run. The
// list is built once, before any translator is installed.
const Pattern *patternNamed(const QString &cliName)
{
    static const QList<Pattern> all = kindOf(numbers).patterns(numbers);
    return patternNamed(all, cliName);
}

// The pattern found points into its list: a list gone at the end of the statement does not compile.
template <typename List>
constexpr bool findsIn = requires
{
    patternNamed(std::declval<List>(), QString());
};
// findsIn is true when the call compiles: lists passed as lvalues are accepted and temporaries are
// rejected, so no test can keep a pointer into a list that is already gone.
static_assert(findsIn<const QList<Pattern> &> && findsIn<QList<Pattern> &>);
static_assert(!findsIn<QList<Pattern>> && !findsIn<const QList<Pattern>>);

// Cell (c, r) holds 15c + r + 1, e.g. column 2, row 0 holds 31. The centre is set to 0 to make it
// free before gridCard turns the card into a Card.
Card plainCard()
{
    BingoCard card;
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 5; ++row)
            card.cells[column][row] = 15 * column + row + 1;
    card.cells[FreeColumn][FreeRow] = 0;
    return gridCard(card);
}

// The numbers kind reads a letter-prefixed call such as "O61" as call 61. An error means a wrong
// test table, so it stops the run.
QList<int> calls(const QString &words)
{
    QList<int> numbers;
    QString error;
    if (!kindOf(::numbers).readCalls(::numbers, words, &numbers, &error))
        qFatal("bad calls in the test table: %s", qPrintable(error));
    return numbers;
}

// A few pattern names in German, as a translation file would give them.
class GermanPatterns : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    // Only the "Patterns" context is answered, and only for three source texts. An empty result
    // makes Qt keep the English text, and "row %1" keeps its placeholder so the line number is
    // still filled in.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        static const QHash<QString, QString> german{
            {"Full house", "Volle Karte"}, {"Any line", "Eine Reihe"}, {"row %1", "Reihe %1"}};
        return qstrcmp(context, "Patterns") == 0 ? german.value(QString::fromLatin1(source)) : QString();
    }
};

} // namespace

class CardsPatternTest : public QObject
{
    Q_OBJECT
private slots:
    void namesFromOneTable_data();
    void namesFromOneTable();
    void namesInAnotherLanguage_data();
    void namesInAnotherLanguage();
    void check_data();
    void check();
    void everyCardSizeHasItsPatterns_data();
    void everyCardSizeHasItsPatterns();
};

void CardsPatternTest::namesFromOneTable_data()
{
    // clang-format off
    QTest::addColumn<QString>("cliName");
    QTest::addColumn<QString>("name");
    QTest::newRow("line") << "line" << "Any line";
    QTest::newRow("two-lines") << "two-lines" << "Two lines";
    QTest::newRow("corners") << "corners" << "Four corners";
    QTest::newRow("x") << "x" << "X";
    QTest::newRow("edge") << "edge" << "Outside edge";
    QTest::newRow("full") << "full" << "Full house";
    // The command-line name is matched in any letter case.
    QTest::newRow("any letter case") << "Two-Lines" << "Two lines";
    QTest::newRow("unknown") << "diamond" << "";
    // Shown names are accepted too, in any case. A near miss such as "Full-house" and the empty
    // string find nothing.
    QTest::newRow("shown name, as the Caller and the check print it") << "Full house" << "Full house";
    QTest::newRow("shown name in any letter case") << "four CORNERS" << "Four corners";
    QTest::newRow("shown name of one letter") << "X" << "X";
    QTest::newRow("neither name, though close") << "Full-house" << "";
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void CardsPatternTest::namesFromOneTable()
{
    QFETCH(QString, cliName);
    QFETCH(QString, name);
    const Pattern *pattern = patternNamed(cliName);
    // Names that are not found give a null pointer, compared here as an empty name.
    QCOMPARE(pattern ? pattern->name : QString(), name);
}

void CardsPatternTest::namesInAnotherLanguage_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("command-line name") << "full" << "Volle Karte";
    QTest::newRow("translated name") << "volle KARTE" << "Volle Karte";
    QTest::newRow("English name, as a user who knows it types it") << "Full house" << "Volle Karte";
    QTest::newRow("English name in any letter case") << "any LINE" << "Eine Reihe";
    QTest::newRow("name with no translation") << "Four corners" << "Four corners";
    QTest::newRow("neither name, though close") << "Volle-Karte" << "";
    // clang-format on
}

void CardsPatternTest::namesInAnotherLanguage()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    GermanPatterns german;
    QVERIFY(QCoreApplication::installTranslator(&german)); // until it is gone, at the end
    // The patterns are built after the translator is installed, so they get the German names. The
    // English list cached by the single-argument patternNamed would not show that.
    const QList<Pattern> all = kindOf(numbers).patterns(numbers);
    const Pattern *pattern = patternNamed(all, typed);
    QCOMPARE(pattern ? pattern->name : QString(), name);
    // Its lines are named in the same language, as the check prints them.
    if (pattern && pattern->cliName == u"line")
        QCOMPARE(pattern->shapes.first().name, QStringLiteral("Reihe 1"));
}

void CardsPatternTest::check_data()
{
    // clang-format off
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("called");
    QTest::addColumn<bool>("wins");
    QTest::addColumn<QStringList>("shapes");
    QTest::addColumn<int>("completeAt");
    QTest::addColumn<QString>("stillNeeded");

    const QStringList none;
    // With no calls, stillNeeded lists the cheapest line: row 3 needs only four calls because its
    // centre is free. completeAt is 0 whenever the card does not win.
    QTest::newRow("no calls: a line needs four") << "line" << "" << false << none << 0 << "B3 I18 G48 O63";
    QTest::newRow("row through the free centre") << "line"
                                                 << "B3 I18 G48 O63" << true << QStringList{"row 3"} << 4 << "";
    // Column O is complete at the sixth call, O65. B1 came in between, and the B2 after it does
    // not move completeAt.
    QTest::newRow("column without the centre") << "line"
        << "O61 O62 B1 O63 O64 O65 B2" << true << QStringList{"column O"} << 6 << "";
    QTest::newRow("diagonal from top left") << "line"
        << "B1 I17 G49 O65" << true << QStringList{"diagonal from top left"} << 4 << "";
    QTest::newRow("diagonal from bottom left") << "line"
        << "B5 I19 G47 O61" << true << QStringList{"diagonal from bottom left"} << 4 << "";
    // The ninth call, B1, completes row 1 and column B together. Both are reported, the row first.
    QTest::newRow("one call completes two lines at once") << "line"
        << "I16 N31 G46 O61 B2 B3 B4 B5 B1" << true << QStringList{"row 1", "column B"} << 9 << "";
    // Seven calls were made, but row 1 was complete at the fifth, O61.
    QTest::newRow("late claim: complete long before the last call") << "line"
        << "B1 I16 N31 G46 O61 B2 B3" << true << QStringList{"row 1"} << 5 << "";
    // Row 1 lacks only O61 and column B lacks three, so the nearest line gives the list.
    QTest::newRow("line one short, the nearest line counted") << "line"
                                                              << "B1 I16 N31 G46 B2 I17" << false << none << 0 << "O61";
    QTest::newRow("two lines: one is not enough") << "two-lines"
                                                  << "B3 I18 G48 O63" << false << none << 0 << "B1 B2 B4 B5";
    // Row 1 and column B share B1. Together they lack only O61 and B3, fewer than any other pair.
    QTest::newRow("two lines: the cheapest pair shares a cell") << "two-lines"
        << "B1 I16 N31 G46 B2 B4 B5" << false << none << 0 << "B3 O61";
    // N35, the eighth call, completes column N after row 3. The B1 called after it changes
    // nothing.
    QTest::newRow("two lines: complete at the second") << "two-lines"
        << "B3 I18 G48 O63 N31 N32 N34 N35 B1" << true << QStringList{"row 3", "column N"} << 8 << "";
    QTest::newRow("four corners") << "corners" << "B1 O65 B5 I18 O61" << true << QStringList{"Four corners"} << 5 << "";
    QTest::newRow("four corners: a line is no win") << "corners"
                                                    << "B3 I18 G48 O63 B1" << false << none << 0 << "B5 O61 O65";
    QTest::newRow("X: one diagonal is not enough") << "x" << "B1 I17 G49 O65" << false << none << 0 << "B5 I19 G47 O61";
    QTest::newRow("X") << "x" << "B1 I17 G49 O65 B5 I19 G47 O61" << true << QStringList{"X"} << 8 << "";
    // The border of a 5x5 card is 16 cells, and the calls need not cover the inside.
    QTest::newRow("outside edge needs the border only") << "edge"
                                                        << "B1 B2 B3 B4 B5 I16 I20 N31 N35 G46 G50 O61 O62 O63 O64 O65"
                                                        << true << QStringList{"Outside edge"} << 16 << "";
    QTest::newRow("full house: the free centre counts") << "full"
        << "B1 B2 B3 B4 B5 I16 I17 I18 I19 I20 N31 N32 N34 N35 G46 G47 G48 G49 G50 "
           "O61 O62 O63 O64 O65"
        << true << QStringList{"Full house"} << 24 << "";
    // B6, I21, N36, G51 and O66 are not on the card, so 23 calls still leave six cells open.
    QTest::newRow("full house: calls off the card do not count") << "full"
        << "B6 I21 N36 G51 O66 B1 B2 B3 B4 B5 I16 I17 I18 I19 I20 N31 N32 N34 N35 G46 G47 G48 G49" << false << none << 0
        << "G50 O61 O62 O63 O64 O65";
    // clang-format on
}

void CardsPatternTest::check()
{
    QFETCH(QString, pattern);
    QFETCH(QString, called);
    QFETCH(bool, wins);
    QFETCH(QStringList, shapes);
    QFETCH(int, completeAt);
    QFETCH(QString, stillNeeded);
    const CardCheck check = checkCard(plainCard(), calls(called), *patternNamed(pattern));
    QCOMPARE(check.wins, wins);
    QCOMPARE(check.winningShapes, shapes);
    QCOMPARE(check.completeAt, completeAt);
    // stillNeeded holds calls, printed here in the same letter-prefixed form the table uses.
    QCOMPARE(kindOf(numbers).callList(numbers, check.stillNeeded), stillNeeded);
    // callsMade counts every call given, even those after the win or not on the card.
    QCOMPARE(check.callsMade, int(calls(called).size()));
}

void CardsPatternTest::everyCardSizeHasItsPatterns_data()
{
    // clang-format off
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("freeCentre");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("edgeCells");
    const QStringList odd{"line", "two-lines", "corners", "x", "edge", "full"};
    const QStringList even{"line", "two-lines", "corners", "edge", "full"};
    QTest::newRow("5x5") << 5 << true << odd << 12 << 16;
    // A 4x4 card has no centre cell, so no free cell exists. It has 10 lines, 2 * 4 + 2, and 12
    // edge cells, 16 minus the 4 inside.
    QTest::newRow("4x4: no X, its diagonals share no cell") << 4 << false << even << 10 << 12;
    QTest::newRow("3x3") << 3 << true << odd << 8 << 8;
    QTest::newRow("3x3 without a free centre") << 3 << false << odd << 8 << 8;
    // clang-format on
}

void CardsPatternTest::everyCardSizeHasItsPatterns()
{
    QFETCH(int, size);
    QFETCH(bool, freeCentre);
    QFETCH(QStringList, names);
    QFETCH(int, lines);
    QFETCH(int, edgeCells);
    const Grid grid = squareGrid(size, freeCentre);
    const QList<Pattern> all = squarePatterns(grid, QString());
    QCOMPARE(patternCliNames(all), names);
    QCOMPARE(patternNamed(all, QStringLiteral("line"))->shapes.size(), lines);
    // popcount counts the cells of a shape, so a shape's cells are a bit mask with one bit per
    // cell.
    QCOMPARE(std::popcount(patternNamed(all, QStringLiteral("edge"))->shapes.front().cells), edgeCells);
    QCOMPARE(std::popcount(patternNamed(all, QStringLiteral("full"))->shapes.front().cells), size * size);
    // Only an odd-sized card with freeCentre set has a free cell, and exactly one.
    QCOMPARE(std::popcount(grid.free), freeCentre && size % 2 == 1 ? 1 : 0);
    for (const Shape &line : patternNamed(all, QStringLiteral("line"))->shapes)
        QCOMPARE(std::popcount(line.cells), size);

    // A line through the free centre of a 3x3 card wins with its two other cells.
    if (size == 3 && freeCentre) {
        // The cells are listed column by column with 0 at the centre, so 2 and 8 are the left and
        // right cells of the middle row.
        const Card card{grid, {1, 2, 3, 4, 0, 6, 7, 8, 9}};
        const CardCheck check = checkCard(card, {2, 8}, *patternNamed(all, QStringLiteral("line")));
        QVERIFY(check.wins);
        QCOMPARE(check.winningShapes, QStringList{"row 2"});
        QCOMPARE(check.completeAt, 2);
    }
}

QTEST_GUILESS_MAIN(CardsPatternTest)
#include "cards_pattern.moc"
