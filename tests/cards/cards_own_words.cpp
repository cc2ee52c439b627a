// Own words and own pictures in the kind table: their calls as users type them, the board, the patterns on
// every card size, and the cards dealt from a code: pinned, no entry twice on a card, no set of entries twice
// in a game while the list allows it, and no card twice even when every card has the same set.

#include "cards/CardCheck.h"
#include "cards/GameKind.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <numeric>

namespace {

QStringList numberedWords(int count)
{
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words << QStringLiteral("word %1").arg(i);
    return words;
}

GameSetup wordGame(int entries, int size = 5, bool free = true, int perPage = 4)
{
    GameSetup setup;
    setup.kind = GameKindId::Words;
    setup.gridSize = size;
    setup.freeCentre = free;
    setup.perPage = perPage;
    setup.entries = numberedWords(entries);
    return setup;
}

// Row by row, rows separated by "/", a cell without a call as 0.
QString cardText(const Card &card)
{
    QStringList rows;
    for (int row = 0; row < card.grid.rows; ++row) {
        QStringList calls;
        for (int column = 0; column < card.grid.columns; ++column)
            calls << QString::number(card.at(column, row));
        rows << calls.join(u' ');
    }
    return rows.join(u'/');
}

// The free cells hold 0 and are left out. Sorting makes two cards with the same set of entries
// give equal lists in any arrangement, which is why the tests below use it as the key of a QSet.
QList<int> sortedCalls(const Card &card)
{
    QList<int> calls;
    for (const int call : card.cells)
        if (call != 0)
            calls << call;
    std::sort(calls.begin(), calls.end());
    return calls;
}

// The cards of sheets 1 .. `sheets`, in order.
QList<Card> dealtCards(const QString &code, const GameSetup &setup, int sheets)
{
    // Each nextSheet adds one whole sheet of perPage cards, so sheet s, card c ends up at index
    // perPage * (s - 1) + c - 1. With perPage 2, sheet 17 card 1 is at index 32.
    const std::unique_ptr<SheetDealer> dealer = kindOf(setup).dealer(code, setup);
    QList<Card> cards;
    for (int sheet = 0; sheet < sheets; ++sheet)
        cards << dealer->nextSheet();
    return cards;
}

} // namespace

// Each slot with a _data partner is run once for each row its table adds; the other slots run
// once.
class CardsOwnWordsTest : public QObject
{
    Q_OBJECT
private slots:
    void kindsAreNamed_data();
    void kindsAreNamed();
    void readsCallsAsTyped_data();
    void readsCallsAsTyped();
    void callListReadsBack_data();
    void callListReadsBack();
    void boardHoldsEveryEntryInOrder_data();
    void boardHoldsEveryEntryInOrder();
    void patternsOfEachCardSize_data();
    void patternsOfEachCardSize();
    void freeCentreCountsAsMarked();

    void cardsArePinned_data();
    void cardsArePinned();
    void sheetDealtDirectlyEqualsSheetDealtInTurn();
    void noSetTwiceInTenThousandSheets();
    void everySetOnceARoundWhenTheListIsShort();
    void onlyArrangementsDifferWhenEveryCardHasTheSameSet();
};

void CardsOwnWordsTest::kindsAreNamed_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<GameKindId>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("many");
    QTest::addColumn<EntrySource>("source");
    QTest::addColumn<QList<int>>("gridSizes");
    QTest::addColumn<QList<int>>("perPage");
    const QList<int> anySize{3, 4, 5};
    const QList<int> fixed;
    // The typed name matches in any letter case, as "PICTURES" shows. The number kinds offer no
    // choice of grid size (an empty list), and the 90 kind allows only one or two cards per page.
    QTest::newRow("words") << "words" << GameKindId::Words << "Own words" << "word" << "words" << EntrySource::WordList << anySize << QList<int>{1, 2, 4};
    QTest::newRow("PICTURES") << "PICTURES" << GameKindId::Pictures << "Own pictures" << "picture" << "pictures" << EntrySource::PictureFolder << anySize << QList<int>{1, 2, 4};
    QTest::newRow("75") << "75" << GameKindId::Numbers75 << "Numbers 1-75" << "number" << "numbers" << EntrySource::Numbers << fixed << QList<int>{1, 2, 4};
    QTest::newRow("90") << "90" << GameKindId::Numbers90 << "Numbers 1-90 (tickets)" << "number" << "numbers" << EntrySource::Numbers << fixed << QList<int>{1, 2};
    // clang-format on
}

void CardsOwnWordsTest::kindsAreNamed()
{
    QFETCH(QString, typed);
    QFETCH(GameKindId, kind);
    QFETCH(QString, name);
    QFETCH(QString, one);
    QFETCH(QString, many);
    QFETCH(EntrySource, source);
    QFETCH(QList<int>, gridSizes);
    QFETCH(QList<int>, perPage);
    GameKindId named = GameKindId::Numbers75;
    QVERIFY(gameKindNamed(typed, &named));
    QCOMPARE(named, kind);
    QVERIFY(gameKinds().contains(kind));
    const GameKind &row = gameKind(kind);
    QCOMPARE(row.name(), name);
    QCOMPARE(row.callNoun(1), one);
    QCOMPARE(row.callNoun(2), many);
    QCOMPARE(row.entrySource(), source);
    QCOMPARE(row.gridSizes(), gridSizes);
    QCOMPARE(row.perPageChoices(), perPage);
    // The free centre is a choice only for kinds whose entries are not plain numbers, here own
    // words and own pictures.
    QCOMPARE(row.freeCentreOptional(), source != EntrySource::Numbers);
}

void CardsOwnWordsTest::readsCallsAsTyped_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("calls");
    QTest::addColumn<QString>("error");
    // The list: 1 apple, 2 "salt, pepper", 3 salt, 4 Ice Cream, 5 pepper, 6 caf\u00e9, 7 "fish, chips", 8 "a,", 9 ",b"
    QTest::newRow("one") << "apple" << QList<int>{1} << QString();
    // Blank text reads as an empty call list, not as an error.
    QTest::newRow("nothing") << "  " << QList<int>() << QString();
    QTest::newRow("any case and spaces") << " APPLE ,ice   cream" << QList<int>{1, 4} << QString();
    // A doubled comma stands for a comma inside an entry, so "salt,, pepper" is entry 2. The
    // single comma before "apple" separates calls, and the calls keep the order they were typed
    // in.
    QTest::newRow("an entry holding a comma") << "salt,, pepper, apple" << QList<int>{2, 1} << QString();
    // The typed text need not have the space the entry has after its comma: "Salt,,Pepper" still
    // reads as entry 2.
    QTest::newRow("the comma without its space") << "Salt,,Pepper" << QList<int>{2} << QString();
    // With single commas the same letters are two calls, each matched on its own.
    QTest::newRow("its parts") << "salt, pepper" << QList<int>{3, 5} << QString();
    QTest::newRow("its parts in the other order") << "pepper, salt" << QList<int>{5, 3} << QString();
    QTest::newRow("its first part alone") << "salt, apple" << QList<int>{3, 1} << QString();
    // Of the three commas, the first two make the comma that ends "a," and the third separates it
    // from "apple".
    QTest::newRow("an entry ending in a comma") << "a,,, apple" << QList<int>{8, 1} << QString();
    // After the separator, ",,b" is a doubled comma followed by b, which is entry 9 ",b".
    QTest::newRow("an entry starting with a comma") << "apple, ,,b" << QList<int>{1, 9} << QString();
    // Pieces that are empty or blank are skipped instead of being reported.
    QTest::newRow("empty pieces") << ",apple, , ice cream," << QList<int>{1, 4} << QString();
    // An e followed by a combining acute accent matches the precomposed é of entry 6, so both
    // sides are compared in one Unicode normal form.
    QTest::newRow("accent decomposed") << "cafe\u0301" << QList<int>{6} << QString();
    // On any error readCalls returns false and `read` is not checked. The message quotes the first
    // piece that matches no entry.
    QTest::newRow("not in the list") << "apple, pear" << QList<int>() << "\"pear\" is not one of the game's words.";
    // When single-comma pieces together would spell an entry, the message names that entry and
    // shows it written with doubled commas.
    QTest::newRow("its commas not doubled") << "apple, Fish, chips" << QList<int>()
        << "\"Fish\" is not one of the game's words; to name \"fish, chips\", double its commas: \"fish,, chips\".";
    // A repeat is an error even when it differs only in letter case.
    QTest::newRow("called twice") << "apple, ice cream, APPLE" << QList<int>() << "\"apple\" is called twice.";
    // Control characters from the typed text show in the message as \x1b and \x07 escapes, not as
    // the raw bytes.
    QTest::newRow("escape sequence") << "apple, \x1b]0;PWNED\x07" << QList<int>()
                                     << "\"\\x1b]0;PWNED\\x07\" is not one of the game's words.";
    // A piece too long to quote whole is cut to its first 100 characters, an ellipsis and its last
    // 99.
    QTest::newRow("120 KB") << "apple, " + QString(120 * 1024, u'x') << QList<int>()
                            << "\"" + QString(100, u'x') + u'\u2026' + QString(99, u'x') + "\" is not one of the game's words.";
    // clang-format on
}

void CardsOwnWordsTest::readsCallsAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, calls);
    QFETCH(QString, error);
    GameSetup setup = wordGame(0);
    setup.entries = {"apple",       "salt, pepper", "salt", "Ice Cream", "pepper", QStringLiteral("caf\u00e9"),
                     "fish, chips", "a,",           ",b"};
    // Starting from {99} means the rows that expect an empty list prove that readCalls replaced
    // the list instead of leaving or extending it.
    QList<int> read{99};
    QString why;
    // readCalls returns true exactly when the row expects no error, and `why` must then stay
    // empty.
    QCOMPARE(kindOf(setup).readCalls(setup, typed, &read, &why), error.isEmpty());
    QCOMPARE(why, error);
    if (error.isEmpty())
        QCOMPARE(read, calls);
}

void CardsOwnWordsTest::callListReadsBack_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<int>>("calls");
    QTest::addColumn<QString>("typed");
    // "salt", "pepper" and "salt, pepper" are all entries, so typed text can tell them apart only
    // through the doubling of commas.
    const QStringList seasoning{"salt", "pepper", "salt, pepper"};
    QTest::newRow("two calls") << seasoning << QList<int>{1, 2} << "salt, pepper";
    QTest::newRow("one entry holding a comma") << seasoning << QList<int>{3} << "salt,, pepper";
    QTest::newRow("both") << seasoning << QList<int>{3, 2, 1} << "salt,, pepper, pepper, salt";
    QTest::newRow("names") << QStringList{"Smith, John", "Smith", "John", "w18"} << QList<int>{1, 4, 3, 2}
                           << "Smith,, John, w18, John, Smith";
    // Each comma inside an entry is doubled: "," becomes ",," and "c,,d" becomes "c,,,,d". The
    // calls are still separated by ", ".
    QTest::newRow("commas at the ends") << QStringList{"a,", ",b", "c,,d", ","} << QList<int>{1, 2, 3, 4}
                                        << "a,,, ,,b, c,,,,d, ,,";
    QTest::newRow("several commas") << QStringList{"salt", "salt, pepper", "pepper", "fish, chips, peas", "chips"}
                                    << QList<int>{2, 5, 1, 4, 3}
                                    << "salt,, pepper, chips, salt, fish,, chips,, peas, pepper";
    // clang-format on
}

void CardsOwnWordsTest::callListReadsBack()
{
    QFETCH(QStringList, entries);
    QFETCH(QList<int>, calls);
    QFETCH(QString, typed);
    GameSetup setup = wordGame(0);
    setup.entries = entries;
    const GameKind &kind = kindOf(setup);
    // callList must write text that readCalls turns back into the same calls in the same order.
    // The next lines check that round trip for every row.
    QCOMPARE(kind.callList(setup, calls), typed);
    QList<int> read;
    QString error;
    QVERIFY2(kind.readCalls(setup, typed, &read, &error), qPrintable(error));
    QCOMPARE(read, calls);
    // The Caller and the hall display list them as the list has them, no comma doubled.
    QStringList called;
    for (const int call : calls)
        called << entries[call - 1];
    // The middle dot joins the entries as the list has them, so commas here need no doubling.
    QCOMPARE(kind.callsShown(setup, calls), called.join(QStringLiteral(" \u00b7 ")));
    // Shown, spoken and on the card, an entry is as its list has it.
    for (int call = 1; call <= entries.size(); ++call) {
        QCOMPARE(kind.callText(setup, call), entries[call - 1]);
        QCOMPARE(kind.callShown(setup, call), entries[call - 1]);
        QCOMPARE(kind.callSpoken(setup, call), entries[call - 1]);
        QCOMPARE(kind.cellText(setup, call), entries[call - 1]);
    }
    QCOMPARE(kind.callCount(setup), int(entries.size()));
}

void CardsOwnWordsTest::boardHoldsEveryEntryInOrder_data()
{
    // The row counts equal the square root of the entry count rounded up, e.g. 75 → 8.66 → 9 and
    // 1000 → 31.6 → 32. Only these four cases are pinned.
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("rows");
    QTest::newRow("24") << 24 << 5;
    QTest::newRow("25") << 25 << 5;
    QTest::newRow("75") << 75 << 9;
    QTest::newRow("1000") << 1000 << 32;
}

void CardsOwnWordsTest::boardHoldsEveryEntryInOrder()
{
    QFETCH(int, entries);
    QFETCH(int, rows);
    const GameSetup setup = wordGame(entries);
    const QList<BoardRow> board = kindOf(setup).board(setup);
    QCOMPARE(board.size(), rows);
    QList<int> calls;
    for (const BoardRow &row : board) {
        // Board rows of own words have no label.
        QCOMPARE(row.label, QString());
        // No row is longer than the first, so only the rows after it can be short. Read in order,
        // the rows must give the calls 1 to entries, each once.
        QVERIFY(row.calls.size() <= board.first().calls.size());
        calls << row.calls;
    }
    QList<int> expected(entries);
    std::iota(expected.begin(), expected.end(), 1);
    QCOMPARE(calls, expected);
}

void CardsOwnWordsTest::patternsOfEachCardSize_data()
{
    // clang-format off
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("free");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QString>("firstColumn");
    // 4x4 cards have no X pattern, while 3x3 and 5x5 cards do.
    const QStringList withX{"line", "two-lines", "corners", "x", "edge", "full"};
    const QStringList withoutX{"line", "two-lines", "corners", "edge", "full"};
    // Only 5x5 cards get the column letters BINGO. Other sizes have none and name their columns by
    // number, as firstColumn shows.
    QTest::newRow("5x5") << 5 << true << "BINGO" << withX << "column B";
    QTest::newRow("5x5 no free") << 5 << false << "BINGO" << withX << "column B";
    QTest::newRow("4x4") << 4 << true << "" << withoutX << "column 1";
    QTest::newRow("3x3") << 3 << true << "" << withX << "column 1";
    QTest::newRow("3x3 no free") << 3 << false << "" << withX << "column 1";
    // clang-format on
}

void CardsOwnWordsTest::patternsOfEachCardSize()
{
    QFETCH(int, size);
    QFETCH(bool, free);
    QFETCH(QString, letters);
    QFETCH(QStringList, patterns);
    QFETCH(QString, firstColumn);
    const GameSetup setup = wordGame(40, size, free);
    const GameKind &kind = kindOf(setup);
    QCOMPARE(kind.grid(setup), squareGrid(size, free));
    QCOMPARE(kind.columnLetters(setup), letters);
    const QList<Pattern> all = kind.patterns(setup);
    QCOMPARE(patternCliNames(all), patterns);
    // The line pattern has one shape for each row and each column plus two diagonals, 2 * size +
    // 2, e.g. 12 on a 5x5 card. Index `size` being the first column means the rows come first.
    QCOMPARE(all.first().shapes.size(), 2 * size + 2);
    QCOMPARE(all.first().shapes.at(size).name, firstColumn);
    // The single shape of "full" covers every cell of the grid, the free one included.
    QCOMPARE(patternNamed(all, "full")->shapes.first().cells, squareGrid(size, free).all());
    // The same three stages hold for every card size.
    QCOMPARE(kind.stages(setup), (QStringList{"line", "two-lines", "full"}));
    const Card card = dealtCards("ABC234", setup, 1).first();
    QCOMPARE(card.grid, squareGrid(size, free));
    // The only cells without a call are the free ones, so a card with no free centre has no empty
    // cell.
    QCOMPARE(card.empty(), squareGrid(size, free).free);
}

void CardsOwnWordsTest::freeCentreCountsAsMarked()
{
    // Eight entries just fill the eight cells around the free centre of a 3x3 card.
    const GameSetup setup = wordGame(8, 3, true);
    const Card card = dealtCards("ABC234", setup, 1).first();
    const QList<Pattern> patterns = kindOf(setup).patterns(setup);
    const Pattern *line = patternNamed(patterns, "line");
    // Row index 1 is the middle row. Its centre is free, so calling its left and right cells
    // completes it. Its shape is named "row 2" because names count rows from 1, and completeAt 2
    // is the second call.
    const QList<int> middleRow{card.at(0, 1), card.at(2, 1)};
    const CardCheck check = checkCard(card, middleRow, *line);
    QVERIFY(check.wins);
    QCOMPARE(check.winningShapes, QStringList{"row 2"});
    QCOMPARE(check.completeAt, 2);
}

void CardsOwnWordsTest::cardsArePinned_data()
{
    // clang-format off
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("free");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("calls");
    // The deal depends only on the code, the setup, the sheet and the card, so these strings stay
    // fixed for code "ABC234". Any change to the dealing changes them.
    QTest::newRow("75 5x5 1-1") << 75 << 5 << true << 1 << 1 << "30 22 74 68 48/67 62 9 40 39/54 24 0 47 20/57 5 44 61 1/45 25 10 11 52";
    QTest::newRow("75 5x5 1-4") << 75 << 5 << true << 1 << 4 << "75 1 19 23 6/73 33 8 24 52/30 34 0 69 38/60 74 46 29 9/4 59 71 56 3";
    QTest::newRow("75 5x5 250-3") << 75 << 5 << true << 250 << 3 << "37 70 55 24 45/18 46 34 42 44/75 9 0 36 59/51 8 62 31 48/52 68 4 49 74";
    QTest::newRow("30 4x4 2-1") << 30 << 4 << true << 2 << 1 << "22 28 24 2/4 30 5 7/15 16 23 29/11 27 6 13";
    // With nine entries and no free cell, every 3x3 card holds 1 to 9 and only the arrangement
    // varies.
    QTest::newRow("9 3x3 no free 7-2") << 9 << 3 << false << 7 << 2 << "1 8 3/6 9 2/5 4 7";
    QTest::newRow("8 3x3 9000-4") << 8 << 3 << true << 9000 << 4 << "1 5 8/2 0 4/3 7 6";
    // clang-format on
}

void CardsOwnWordsTest::cardsArePinned()
{
    QFETCH(int, entries);
    QFETCH(int, size);
    QFETCH(bool, free);
    QFETCH(int, sheet);
    QFETCH(int, card);
    QFETCH(QString, calls);
    // gameCard deals one card directly from its sheet and card numbers, both counted from 1.
    const Card dealt = gameCard("ABC234", wordGame(entries, size, free), {sheet, card});
    QCOMPARE(cardText(dealt), calls);
}

void CardsOwnWordsTest::sheetDealtDirectlyEqualsSheetDealtInTurn()
{
    const GameSetup setup = wordGame(30, 5, true, 2);
    const QList<Card> cards = dealtCards("XYZ789", setup, 40);
    // With two cards per sheet, sheet 40 card 2 is the last of 80 dealt cards, and sheet 17 card 1
    // is index 32. Dealing directly must give the same card as dealing every sheet in turn.
    QCOMPARE(gameCard("XYZ789", setup, {40, 2}), cards.last());
    QCOMPARE(gameCard("XYZ789", setup, {17, 1}), cards.at(32));
    // A code that differs in one character gives a different first card.
    QVERIFY(dealtCards("XYZ788", setup, 1).first() != cards.first());
}

void CardsOwnWordsTest::noSetTwiceInTenThousandSheets()
{
    const GameSetup setup = wordGame(75);
    QSet<QList<int>> sets;
    // Each sheet has four cards, so a set count of 4 * LastGameSheet below means no two cards of
    // the game share a set of entries.
    for (const Card &card : dealtCards("ABC234", setup, LastGameSheet)) {
        const QList<int> calls = sortedCalls(card);
        QCOMPARE(calls.size(), 24);
        // After sorting, equal neighbours would mean an entry appears twice on the card.
        QVERIFY2(std::adjacent_find(calls.begin(), calls.end()) == calls.end(), qPrintable(cardText(card)));
        QVERIFY2(calls.first() >= 1 && calls.last() <= 75, qPrintable(cardText(card)));
        QCOMPARE(card.empty(), card.grid.free);
        sets.insert(calls);
    }
    QCOMPARE(sets.size(), 4 * LastGameSheet);
}

// 25 entries make 25 sets of 24: each is dealt once in every 25 cards.
void CardsOwnWordsTest::everySetOnceARoundWhenTheListIsShort()
{
    // Each set of 24 leaves out one of the 25 entries, so there are only 25 sets.
    const GameSetup setup = wordGame(25);
    const QList<Card> cards = dealtCards("ABC234", setup, 50);
    QSet<QString> seen;
    // 50 sheets of four cards make 200 cards, which is eight rounds of 25, and each round must
    // hold all 25 sets.
    for (qsizetype round = 0; round < 8; ++round) {
        QSet<QList<int>> sets;
        for (qsizetype i = 25 * round; i < 25 * (round + 1); ++i)
            sets.insert(sortedCalls(cards[i]));
        QCOMPARE(sets.size(), 25);
    }
    for (const Card &card : cards)
        seen.insert(cardText(card));
    // The sets repeat from round to round, yet no two cards have the same arrangement.
    QCOMPARE(seen.size(), cards.size());
}

// 8 entries fill a 3x3 card with a free centre: every card holds them all, in 40,320 possible arrangements, and
// the 40,000 cards of a game still all differ.
void CardsOwnWordsTest::onlyArrangementsDifferWhenEveryCardHasTheSameSet()
{
    const GameSetup setup = wordGame(8, 3, true);
    QSet<QString> seen;
    for (const Card &card : dealtCards("ABC234", setup, LastGameSheet)) {
        // Every card holds all eight entries, so only the cell arrangement can make cards differ,
        // out of 8! = 40,320.
        QCOMPARE(sortedCalls(card), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        seen.insert(cardText(card));
    }
    QCOMPARE(seen.size(), 4 * LastGameSheet);
}

QTEST_GUILESS_MAIN(CardsOwnWordsTest)
#include "cards_own_words.moc"
