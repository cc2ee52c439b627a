// A game's sheets dealt from its code: pinned to their exact numbers, so a change of algorithm cannot slip in;
// the same sheet however it is reached; no card twice in a game.

#include "cards/GameDealer.h"
#include "cards/GameKind.h"

#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

// Row by row, rows separated by "/", the free centre as 0.
QString cardText(const BingoCard &card)
{
    // The text runs row by row, although the card stores cells as cells[column][row].
    QStringList rows;
    for (int row = 0; row < 5; ++row) {
        QStringList numbers;
        for (int column = 0; column < 5; ++column)
            numbers << QString::number(card.cells[column][row]);
        rows << numbers.join(u' ');
    }
    return rows.join(u'/');
}

} // namespace

class CardsDealTest : public QObject
{
    Q_OBJECT
private slots:
    void generatorIsPinned_data();
    void generatorIsPinned();
    void cardsArePinned_data();
    void cardsArePinned();
    void fewerCardsOnAPageDealTheSameCards_data();
    void fewerCardsOnAPageDealTheSameCards();
    void sheetDealtDirectlyEqualsSheetDealtInTurn_data();
    void sheetDealtDirectlyEqualsSheetDealtInTurn();
    void noCardRepeatsInTenThousandSheets();
    void dealtCardsRefuseExactRepeatsOnly();
    void cardNumbers_data();
    void cardNumbers();
};

// Pins the first three raw outputs of GameRandom for two codes. A change to how a code seeds the
// generator, or to the generator itself, fails here before any card test does.
void CardsDealTest::generatorIsPinned_data()
{
    // clang-format off
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<quint64>>("outputs");
    QTest::newRow("ABC234") << QStringLiteral("ABC234")
                            << QList<quint64>{0x6b24cfad0a0af447ULL, 0xc10f264cf0f43394ULL, 0x76fcff1182cc4ebfULL};
    QTest::newRow("ZZZZZZ") << QStringLiteral("ZZZZZZ")
                            << QList<quint64>{0x90120d2162cdd9f3ULL, 0x19188179f885dcdcULL, 0x9e30d6976de7f6e7ULL};
    // clang-format on
}

void CardsDealTest::generatorIsPinned()
{
    QFETCH(QString, code);
    QFETCH(QList<quint64>, outputs);
    GameRandom random(code);
    QList<quint64> drawn;
    for (qsizetype i = 0; i < outputs.size(); ++i)
        drawn << random.next();
    QCOMPARE(drawn, outputs);
}

// In every pinned text, each row's five numbers fall in the bands 1–15, 16–30, 31–45, 46–60 and
// 61–75 from left to right, and the third row's middle number is the free 0.
void CardsDealTest::cardsArePinned_data()
{
    // clang-format off
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("numbers");
    QTest::newRow("ABC234 1-1") << "ABC234" << 1 << 1
                                << "5 27 43 53 62/7 22 45 56 70/12 23 0 55 72/8 30 44 59 67/4 20 37 50 75";
    QTest::newRow("ABC234 1-2") << "ABC234" << 1 << 2
                                << "10 21 43 48 74/11 30 36 57 65/8 18 0 47 68/2 19 42 58 67/6 16 33 53 70";
    QTest::newRow("ABC234 1-3") << "ABC234" << 1 << 3
                                << "13 18 31 54 75/2 27 40 52 65/3 20 0 53 62/15 24 42 47 64/11 21 45 60 72";
    QTest::newRow("ABC234 1-4") << "ABC234" << 1 << 4
                                << "6 25 33 59 71/9 28 42 60 68/2 24 0 54 72/11 22 38 48 73/12 20 44 50 65";
    QTest::newRow("ABC234 2-1") << "ABC234" << 2 << 1
                                << "8 26 41 48 74/7 16 33 52 73/3 29 0 54 70/4 24 42 50 65/5 21 44 46 75";
    QTest::newRow("ABC234 40-3") << "ABC234" << 40 << 3
                                 << "4 29 38 55 62/10 16 36 60 74/15 27 0 48 66/12 18 42 50 69/9 19 45 57 75";
    // The last card of the last sheet, so the jump to a far card stays pinned too.
    QTest::newRow("ABC234 10000-4") << "ABC234" << 10000 << 4
                                    << "2 27 43 52 65/5 17 41 49 72/13 30 0 57 74/6 22 34 59 75/7 25 37 58 62";
    QTest::newRow("7XK2MQ 1-1") << "7XK2MQ" << 1 << 1
                                << "9 29 35 49 69/5 18 44 48 70/2 30 0 50 62/7 20 39 54 72/12 23 31 57 63";
    // clang-format on
}

void CardsDealTest::cardsArePinned()
{
    QFETCH(QString, code);
    QFETCH(int, sheet);
    QFETCH(int, card);
    QFETCH(QString, numbers);
    // The card is chosen by code, setup and number, and bingoCard turns it into the 5x5 grid that
    // cardText prints. The default setup is the one the next test numbers four to a page.
    QCOMPARE(cardText(bingoCard(gameCard(code, GameSetup(), {sheet, card}))), numbers);
}

void CardsDealTest::fewerCardsOnAPageDealTheSameCards_data()
{
    // clang-format off
    QTest::addColumn<int>("perPage");
    QTest::newRow("one a page") << 1;
    QTest::newRow("two a page") << 2;
    // clang-format on
}

// The game's n-th card must match across layouts. For example, n = 5 is 2-1 with four a page, 3-1
// with two (4/2+1, 4%2+1) and 5-1 with one.
void CardsDealTest::fewerCardsOnAPageDealTheSameCards()
{
    QFETCH(int, perPage);
    GameSetup fewer;
    fewer.perPage = perPage;
    // The game's n-th card is the same whichever page it is printed on.
    for (const int nth : {1, 2, 3, 4, 5, 39, 40}) {
        const CardNumber onFour{(nth - 1) / 4 + 1, (nth - 1) % 4 + 1};
        const CardNumber onFewer{(nth - 1) / perPage + 1, (nth - 1) % perPage + 1};
        QCOMPARE(gameCard(QStringLiteral("ABC234"), fewer, onFewer),
                 gameCard(QStringLiteral("ABC234"), GameSetup(), onFour));
    }
}

void CardsDealTest::sheetDealtDirectlyEqualsSheetDealtInTurn_data()
{
    // clang-format off
    QTest::addColumn<int>("sheet");
    QTest::newRow("first") << 1;
    QTest::newRow("second") << 2;
    QTest::newRow("a later one") << 137;
    // clang-format on
}

// Deals sheets 1 to sheet in order, then compares the last one with gameSheet jumping straight to
// it. Both paths must give the same sheet.
void CardsDealTest::sheetDealtDirectlyEqualsSheetDealtInTurn()
{
    QFETCH(int, sheet);
    GameDealer dealer(QStringLiteral("K7MP2Q"));
    BingoSheet inTurn;
    for (int n = 1; n <= sheet; ++n)
        inTurn = dealer.nextSheet();
    QCOMPARE(gameSheet(QStringLiteral("K7MP2Q"), sheet), inTurn);
    // A code differing in its last character must give a different sheet.
    QVERIFY(gameSheet(QStringLiteral("K7MP2R"), sheet) != inTurn); // another game, other cards
}

// Deals every sheet of one game. 4 * LastGameSheet distinct texts (40,000 for sheets 1 to 10,000)
// proves both that each sheet holds four cards and that no card repeats.
void CardsDealTest::noCardRepeatsInTenThousandSheets()
{
    GameDealer dealer(QStringLiteral("ABC234"));
    QSet<QString> cards;
    for (int sheet = 1; sheet <= LastGameSheet; ++sheet)
        for (const BingoCard &card : dealer.nextSheet().cards)
            cards.insert(cardText(card));
    QCOMPARE(cards.size(), 4 * LastGameSheet);
}

// 60,000 cards from a fixed seed. The first pass requires each to be new, which also means no two
// of them are equal. The second pass requires each exact repeat to be refused.
void CardsDealTest::dealtCardsRefuseExactRepeatsOnly()
{
    // More cards than a whole game, so the table grows while it is filled.
    SeededRandom random(12);
    std::vector<BingoCard> cards;
    for (int i = 0; i < 60000; ++i)
        cards.push_back(DealCard(random));
    DealtCards dealt;
    for (const BingoCard &card : cards)
        QVERIFY(dealt.insert(card));
    for (const BingoCard &card : cards)
        QVERIFY(!dealt.insert(card));

    // A card that differs from a dealt one in a single cell is new, wherever that cell is.
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 5; ++row) {
            // The free centre holds no number that could be changed.
            if (column == FreeColumn && row == FreeRow)
                continue;
            // Each altered card starts from the first dealt card, so it differs from a known card
            // in exactly one cell.
            BingoCard other = cards.front();
            int32_t &cell = other.cells[column][row];
            // Steps the cell to the next number of its column's range, wrapping from the highest
            // to the lowest, and keeps stepping while that number already appears elsewhere in the
            // column. The altered card stays a valid card.
            do
                cell = cell == highestNumber(column) ? lowestNumber(column) : cell + 1;
            while (std::count(other.cells[column].begin(), other.cells[column].end(), cell) > 1);
            // The failure message names the cell whose change was wrongly taken for a repeat.
            QVERIFY2(dealt.insert(other), qPrintable(QStringLiteral("column %1, row %2").arg(column).arg(row)));
        }
}

// Each row gives the typed text, the cards a page, the expected sheet and card (0 and 0 when
// refused), and a piece of the error text.
void CardsDealTest::cardNumbers_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("error"); // a part of the error text; empty when the number is read

    QTest::newRow("plain") << "12-3" << 4 << 12 << 3 << "";
    QTest::newRow("spaces around") << " 12 - 3 " << 4 << 12 << 3 << "";
    QTest::newRow("first card") << "1-1" << 4 << 1 << 1 << "";
    QTest::newRow("last sheet") << "10000-4" << 4 << 10000 << 4 << "";
    QTest::newRow("card 5") << "12-5" << 4 << 0 << 0 << "card after the dash is 1 to 4";
    QTest::newRow("card 0") << "12-0" << 4 << 0 << 0 << "card after the dash is 1 to 4";
    QTest::newRow("sheet 0") << "0-1" << 4 << 0 << 0 << "sheets are numbered 1 to 10000";
    QTest::newRow("beyond the last sheet") << "10001-1" << 4 << 0 << 0 << "sheets are numbered 1 to 10000";
    // A sheet too large for an int is reported as a badly written number, not as a sheet out of
    // range.
    QTest::newRow("huge sheet") << "99999999999-1" << 4 << 0 << 0 << "write the sheet and the card";
    QTest::newRow("no dash") << "123" << 4 << 0 << 0 << "write the sheet and the card";
    // A leading dash is a format error, not a negative sheet.
    QTest::newRow("negative") << "-12-3" << 4 << 0 << 0 << "write the sheet and the card";
    QTest::newRow("letters") << "B12" << 4 << 0 << 0 << "write the sheet and the card";
    QTest::newRow("empty") << "" << 4 << 0 << 0 << "write the sheet and the card";
    QTest::newRow("two a page") << "12-2" << 2 << 12 << 2 << "";
    QTest::newRow("two a page, card 3") << "12-3" << 2 << 0 << 0 << "card after the dash is 1 to 2";
    // With one card a page, a card other than 1 gets its own wording instead of "1 to 1".
    QTest::newRow("one a page") << "12-2" << 1 << 0 << 0 << "each sheet holds one card, so it ends in -1";
    // clang-format on
}

void CardsDealTest::cardNumbers()
{
    QFETCH(QString, typed);
    QFETCH(int, perPage);
    QFETCH(int, sheet);
    QFETCH(int, card);
    QFETCH(QString, error);
    GameSetup setup;
    setup.perPage = perPage;
    QString why;
    // The reader is looked up from the setup, so the same text can be accepted or refused
    // depending on perPage.
    const CardNumber read = kindOf(setup).readCardNumber(setup, typed, &why);
    QCOMPARE(read, (CardNumber{sheet, card}));
    QVERIFY2(error.isEmpty() ? why.isEmpty() : why.contains(error), qPrintable(why));
    // An accepted number must print back as the typed text without spaces, e.g. " 12 - 3 " gives
    // "12-3".
    if (error.isEmpty())
        QCOMPARE(cardNumberText(read), typed.remove(u' '));
}

QTEST_GUILESS_MAIN(CardsDealTest)
#include "cards_deal.moc"
