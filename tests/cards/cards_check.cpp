// The check's words: reading and writing call lists, the verdict and the report the command line prints.

#include "cards/CardCheck.h"

#include <QTest>

namespace {

// Every test except the word-card one reads, checks and reports against this default-constructed
// setup.
const GameSetup numbers; // a 75-ball game, four cards a sheet

// Looks a pattern up by the name the command line uses, among those the kind offers for this
// setup; callers pass only names it offers, such as line, corners and x.
Pattern pattern(const QString &cliName)
{
    const QList<Pattern> patterns = kindOf(numbers).patterns(numbers);
    return *patternNamed(patterns, cliName);
}

} // namespace

class CardsCheckTest : public QObject
{
    Q_OBJECT
private slots:
    void readsCalls_data();
    void readsCalls();
    void verdicts_data();
    void verdicts();
    void reportShowsGridAndVerdict();
    void wordCardFitsATerminal();
};

void CardsCheckTest::readsCalls_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("words");
    // Each row pairs the text typed in with the calls written back by callList, so a successful
    // read can be checked word for word.
    QTest::addColumn<QString>("error"); // a part of the error text; empty when the list is read

    QTest::newRow("letters, commas and spaces mixed") << "B12,I22 40" << "B12 I22 N40" << "";
    QTest::newRow("lower-case letters") << "b12 o75" << "B12 O75" << "";
    QTest::newRow("separators in runs") << " 1 ,, 2,\t3\n" << "B1 B2 B3" << "";
    QTest::newRow("order kept") << "75 1 46" << "O75 B1 G46" << "";
    QTest::newRow("column edges") << "B15 I16 N45 G46" << "B15 I16 N45 G46" << "";
    QTest::newRow("empty list") << "" << "" << "";
    QTest::newRow("zero") << "0" << "" << "numbers run from 1 to 75";
    // One bad word fails the whole list even after a good one, and the message quotes that word.
    QTest::newRow("76") << "B1 76" << "" << "\"76\" is not a bingo number: numbers run from 1 to 75";
    QTest::newRow("huge") << "99999999999" << "" << "is not a bingo number";
    // 12 lies in the B column, 1 to 15, so I12 is refused and the message gives the right
    // spelling.
    QTest::newRow("wrong letter") << "I12" << "" << "\"I12\" has the wrong letter: 12 is B12";
    QTest::newRow("letter alone") << "B" << "" << "\"B\" is not a bingo number";
    QTest::newRow("other letter") << "X12" << "" << "\"X12\" is not a bingo number";
    QTest::newRow("negative") << "-5" << "" << "\"-5\" is not a bingo number";
    // A letter standing alone joins the number that follows it, so "B 12" reads as B12.
    QTest::newRow("letter apart, as the Caller shows a call") << "B 12, I 22 N 40" << "B12 I22 N40" << "";
    QTest::newRow("letter apart from the wrong number") << "N 12" << "" << "\"N12\" has the wrong letter: 12 is B12";
    QTest::newRow("letter apart from nothing") << "B 12 O" << "" << "\"O\" is not a bingo number";
    // Duplicates are found by number, not by spelling: 12 and B12 are the same call.
    QTest::newRow("called twice") << "12 B12" << "" << "B12 is called twice";
    // clang-format on
}

void CardsCheckTest::readsCalls()
{
    QFETCH(QString, text);
    QFETCH(QString, words);
    QFETCH(QString, error);
    QList<int> calls;
    QString why;
    // readCalls returns true exactly when no error is expected, and leaves the reason empty on
    // success.
    QCOMPARE(kindOf(numbers).readCalls(numbers, text, &calls, &why), error.isEmpty());
    QVERIFY2(error.isEmpty() ? why.isEmpty() : why.contains(error), qPrintable(why));
    // Only a list that was read is written back; each call gains its column letter, so 40 becomes
    // N40.
    if (error.isEmpty())
        QCOMPARE(kindOf(numbers).callList(numbers, calls), words);
}

void CardsCheckTest::verdicts_data()
{
    // clang-format off
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("called");
    QTest::addColumn<QString>("verdict");

    // Card 1-1 of ABC234: 5 27 43 53 62 / 7 22 45 56 70 / 12 23 free 55 72 / 8 30 44 59 67 / 4 20 37 50 75
    QTest::newRow("late claim on a line") << "line" << "5 27 43 53 62 1 2 3"
                                          << "Wins with Any line (row 1): complete at call 5; 8 calls made.";
    // 5, 62, 4 and 75 are the four corners of card 1-1, and a pattern with one shape has no row to
    // name.
    QTest::newRow("single-shape pattern names no line") << "corners" << "5 62 4 75"
                                                        << "Wins with Four corners: complete at call 4; 4 calls made.";
    // Row 1 is 5 27 43 53 62, so after four of them only 62 is missing.
    QTest::newRow("one number short") << "line" << "5 27 43 53"
                                      << "Does not win yet: needs 1 more number for Any line: O62.";
    // The diagonal 5 22 free 59 75 needs 4 more numbers, as does the other diagonal, 62 56 free 30
    // 4; the missing numbers are listed in ascending order with their letters.
    QTest::newRow("several short") << "x" << "5 22 59 75"
                                   << "Does not win yet: needs 4 more numbers for X: B4 I30 G56 O62.";
    // clang-format on
}

void CardsCheckTest::verdicts()
{
    QFETCH(QString, pattern);
    QFETCH(QString, called);
    QFETCH(QString, verdict);
    QList<int> calls;
    QString error;
    QVERIFY(kindOf(numbers).readCalls(numbers, called, &calls, &error));
    // The scope operator is needed because the fetched QString named pattern hides the helper.
    const Pattern chosen = ::pattern(pattern);
    QCOMPARE(
        checkVerdict(numbers, checkCard(gameCard(QStringLiteral("ABC234"), numbers, {1, 1}), calls, chosen), chosen),
        verdict);
}

void CardsCheckTest::reportShowsGridAndVerdict()
{
    // The first five calls complete row 1 at call 5 and are bracketed; 7 and 20 are on the card
    // but off the line, so they show in parentheses.
    const QList<int> calls{5, 27, 43, 53, 62, 7, 20};
    bool wins = false;
    QCOMPARE(checkReport(QStringLiteral("ABC234"), numbers, {1, 1}, calls, pattern(QStringLiteral("line")), &wins),
             QStringLiteral("Game ABC234, card 1-1, pattern Any line\n"
                            " B    I    N    G    O\n"
                            "[ 5] [27] [43] [53] [62]\n"
                            "( 7)  22   45   56   70 \n"
                            " 12   23   **   55   72 \n"
                            "  8   30   44   59   67 \n"
                            "  4  (20)  37   50   75 \n"
                            "(n) called  [n] winning  ** free\n"
                            "Wins with Any line (row 1): complete at call 5; 7 calls made.\n"));
    QVERIFY(wins);
    // The same flag is reused: with only four calls row 1 is one short, so it must turn false.
    checkReport(QStringLiteral("ABC234"), numbers, {1, 1}, calls.first(4), pattern(QStringLiteral("line")), &wins);
    QVERIFY(!wins);
}

void CardsCheckTest::wordCardFitsATerminal()
{
    // A 3x3 card of long entries: each wraps inside its cell, between words, or inside a word too long alone.
    GameSetup words;
    words.kind = GameKindId::Words;
    words.gridSize = 3;
    words.entries = {QStringLiteral("banana split"),
                     QStringLiteral("a rather long entry for a card"),
                     QStringLiteral("supercalifragilisticexpialidocious"),
                     QStringLiteral("kiwi"),
                     QStringLiteral("plum"),
                     QStringLiteral("pear"),
                     QStringLiteral("fig"),
                     QStringLiteral("lime")};
    // Entries are 1-based indexes into words.entries, laid down column by column; the 0 in the
    // middle is the free cell, printed as **.
    const Card card{squareGrid(3, true), {1, 2, 3, 4, 0, 5, 6, 7, 8}};
    const QList<Pattern> patterns = kindOf(words).patterns(words);
    // Calls 1, 4 and 6 are banana split, kiwi and pear, which complete the top row.
    const CardCheck check = checkCard(card, {1, 4, 6}, *patternNamed(patterns, "line"));
    // Each cell holds 23 characters: "a rather long entry for" just fits before it wraps, and
    // supercalifragilisticexpialidocious is cut after its 23rd letter.
    QCOMPARE(cardGridText(words, card, check),
             QStringLiteral("[banana split           ] [kiwi                   ] [pear                   ]\n"
                            "\n"
                            " a rather long entry for   **                        fig                     \n"
                            " a card                                                                      \n"
                            "\n"
                            " supercalifragilisticexp   plum                      lime                    \n"
                            " ialidocious                                                                 \n"));
}

QTEST_GUILESS_MAIN(CardsCheckTest)
#include "cards_check.moc"
