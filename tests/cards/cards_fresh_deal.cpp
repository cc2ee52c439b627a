#include "cards/Dealing.h"

#include <QSet>
#include <QTest>

class CardsFreshDealTest : public QObject
{
    Q_OBJECT
private slots:
    void everyCardKeepsItsRules();
    void cellsAreUniform_data();
    void cellsAreUniform();
    void dealsAreIndependent();
    void cardsMayRepeatNumbers();
};

void CardsFreshDealTest::everyCardKeepsItsRules()
{
    SeededRandom random(1);
    for (int deal = 0; deal < 2000; ++deal) {
        const BingoSheet sheet = DealSheet(random);
        for (const BingoCard &card : sheet.cards) {
            QSet<int> seen;
            for (int column = 0; column < 5; ++column) {
                for (int row = 0; row < 5; ++row) {
                    const int number = card.cells[column][row];
                    if (column == FreeColumn && row == FreeRow) {
                        QCOMPARE(number, 0);
                        continue;
                    }
                    QVERIFY2(number >= 15 * column + 1 && number <= 15 * column + 15,
                             qPrintable(QString("column %1 holds %2").arg(column).arg(number)));
                    QVERIFY(number >= 10 || column == 0); // one digit only under "B"
                    seen.insert(number);
                }
            }
            QCOMPARE(seen.size(), 24); // 24 numbers, none repeated, the centre free
        }
    }
}

void CardsFreshDealTest::cellsAreUniform_data()
{
    // clang-format off
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::newRow("B top") << 0 << 0;
    QTest::newRow("I middle") << 1 << 2;
    QTest::newRow("N above the centre") << 2 << 1;
    QTest::newRow("N below the centre") << 2 << 3;
    QTest::newRow("G bottom") << 3 << 4;
    QTest::newRow("O second") << 4 << 1;
    // clang-format on
}

// Each number of a column's range turns up in each cell about 1/15 of the time: a chi-square test with
// 14 degrees of freedom, against a bound that a fair dealer passes all but once in a million seeds.
void CardsFreshDealTest::cellsAreUniform()
{
    QFETCH(int, column);
    QFETCH(int, row);
    SeededRandom random(20261213);
    const int deals = 30000;
    std::array<int, 15> counts{};
    for (int deal = 0; deal < deals; ++deal)
        ++counts[DealSheet(random).cards[deal % 4].cells[column][row] - lowestNumber(column)];
    const double expected = deals / 15.0;
    double chiSquare = 0;
    for (int count : counts)
        chiSquare += (count - expected) * (count - expected) / expected;
    QVERIFY2(chiSquare < 46.0, qPrintable(QString("chi-square %1").arg(chiSquare)));
}

void CardsFreshDealTest::dealsAreIndependent()
{
    SeededRandom random(7);
    const BingoSheet first = DealSheet(random);
    const BingoSheet second = DealSheet(random);
    QVERIFY(first != second);
    SeededRandom again(7);
    QCOMPARE(DealSheet(again), first); // the source alone decides the deal
}

void CardsFreshDealTest::cardsMayRepeatNumbers()
{
    // Between the four cards of one sheet there is no rule: shared numbers do occur.
    SeededRandom random(3);
    bool shared = false;
    for (int deal = 0; deal < 50 && !shared; ++deal) {
        const BingoSheet sheet = DealSheet(random);
        shared = sheet.cards[0].cells[0][0] == sheet.cards[1].cells[0][0];
    }
    QVERIFY(shared);
}

QTEST_APPLESS_MAIN(CardsFreshDealTest)
#include "cards_fresh_deal.moc"
