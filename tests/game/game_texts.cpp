// What is said of a saved game: the sheets made as ranges, the Caller's heading, the day, the note on a card
// of a sheet never made, and what --calls prints.

#include "game/GameTexts.h"

#include <QTest>

namespace {

// A fixed local time rather than the clock, so the day words in the headline rows are reckoned
// from 14:05 on 13 Dec 2026: now.addDays(-1) reads "yesterday", and now.addDays(-7) is 6 Dec 2026,
// the date the "last week" row expects.
const QDateTime now = QDateTime(QDate(2026, 12, 13), QTime(14, 5)); // local time, as the clock gives it

} // namespace

class GameTextsTest : public QObject
{
    Q_OBJECT
private slots:
    void sheetRanges_data();
    void sheetRanges();
    void headline_data();
    void headline();
    void unmadeSheet_data();
    void unmadeSheet();
    void summary();
    void winnerNames();
};

// Each row gives what is typed, the text readSheetRanges should turn it into, and the number of
// sheets it covers. Ranges come out sorted and merged. "45-50,1-40" becomes "1-40,45-50", which is
// 40 + 6 = 46 sheets. In " 30 - 45 , 1-40,41" the spaces are ignored and all three parts join into
// 1-45. The "bad" rows show that sheets run from 1 to 10000, so 0 and 10001 are refused, and so
// are empty parts, words, a range written backwards and a number too large.
void GameTextsTest::sheetRanges_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text"); // "bad" when it is no list
    QTest::addColumn<int>("count");
    QTest::newRow("one range") << "1-40" << "1-40" << 40;
    QTest::newRow("one sheet") << "7" << "7" << 1;
    QTest::newRow("two ranges") << "45-50,1-40" << "1-40,45-50" << 46;
    QTest::newRow("touching ranges merge") << "1-5,6-9" << "1-9" << 9;
    QTest::newRow("overlapping ranges merge") << " 30 - 45 , 1-40,41" << "1-45" << 45;
    QTest::newRow("inside another") << "1-40,3-4" << "1-40" << 40;
    QTest::newRow("the last sheet") << "10000" << "10000" << 1;
    QTest::newRow("empty") << "" << "bad" << 0;
    QTest::newRow("backwards") << "9-1" << "bad" << 0;
    QTest::newRow("sheet 0") << "0-4" << "bad" << 0;
    QTest::newRow("past the last") << "9990-10001" << "bad" << 0;
    QTest::newRow("empty part") << "1-4,,6" << "bad" << 0;
    QTest::newRow("words") << "1 to 4" << "bad" << 0;
    QTest::newRow("huge number") << "99999999999" << "bad" << 0;
    // clang-format on
}

void GameTextsTest::sheetRanges()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, count);
    // The list starts out holding sheet 3. A failed read must leave it reading "3". A good read
    // replaces the list instead of adding to it: "7" gives "7", not "3,7".
    SheetRanges ranges;
    ranges.add(3, 3);
    const bool read = readSheetRanges(typed, &ranges);
    QCOMPARE(read, text != u"bad");
    QCOMPARE(ranges.text(), read ? text : QStringLiteral("3")); // untouched when it is no list
    if (read) {
        QCOMPARE(ranges.sheetCount(), count);
        // Reading the written text back in gives an equal SheetRanges, so what text() writes can
        // always be read again unchanged.
        SheetRanges again;
        QVERIFY(readSheetRanges(ranges.text(), &again));
        QCOMPARE(again, ranges);
    }
}

// The headline has three parts joined by middle dots (U+00B7). The day word depends on how long
// before `now` lastMade lies: an hour gives "today", a day gives "yesterday", and a week gives the
// date. A single sheet is written "sheet 7", zero calls read "no calls yet" and one reads "1
// call". When there are no ranges and no time, the headline says "no sheets recorded".
void GameTextsTest::headline_data()
{
    // clang-format off
    QTest::addColumn<QString>("made");
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<int>("calls");
    QTest::addColumn<QString>("headline");
    QTest::newRow("printed today") << "1-5" << now.addSecs(-3600) << 0
                                   << "Game ABC234 \u00b7 sheets 1-5 printed today \u00b7 no calls yet";
    QTest::newRow("yesterday, one call") << "1-40,45-50" << now.addDays(-1) << 1
                                         << "Game ABC234 \u00b7 sheets 1-40,45-50 printed yesterday \u00b7 1 call";
    QTest::newRow("last week, one sheet") << "7" << now.addDays(-7) << 17
                                          << "Game ABC234 \u00b7 sheet 7 printed on 6 Dec 2026 \u00b7 17 calls";
    QTest::newRow("nothing known of its sheets") << "" << QDateTime() << 3
                                                 << "Game ABC234 \u00b7 no sheets recorded \u00b7 3 calls";
    // clang-format on
}

void GameTextsTest::headline()
{
    QFETCH(QString, made);
    QFETCH(QDateTime, when);
    QFETCH(int, calls);
    QFETCH(QString, headline);
    Game game;
    game.code = QStringLiteral("ABC234");
    if (!made.isEmpty())
        QVERIFY(readSheetRanges(made, &game.made));
    game.lastMade = when;
    // The call values are just 1 to calls, since only how many there are shows in the headline.
    for (int call = 1; call <= calls; ++call)
        game.calls << call;
    QCOMPARE(gameHeadline(game, now), headline);
}

// The note is empty when the sheet lies inside a made range. It is also empty when nothing is
// recorded of the game's sheets, so such a game never warns. Sheet 42 falls in the gap between 40
// and 45, so it gets the note.
void GameTextsTest::unmadeSheet_data()
{
    // clang-format off
    QTest::addColumn<QString>("made");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("note");
    QTest::newRow("made") << "1-40,45-50" << 45 << "";
    QTest::newRow("between two ranges") << "1-40,45-50" << 42
                                        << "Sheet 42 was not made for game ABC234: its sheets are 1-40,45-50.";
    QTest::newRow("far beyond") << "1-40" << 9999 << "Sheet 9999 was not made for game ABC234: its sheets are 1-40.";
    QTest::newRow("nothing known of its sheets") << "" << 9999 << "";
    // clang-format on
}

void GameTextsTest::unmadeSheet()
{
    QFETCH(QString, made);
    QFETCH(int, sheet);
    QFETCH(QString, note);
    Game game;
    game.code = QStringLiteral("ABC234");
    if (!made.isEmpty())
        QVERIFY(readSheetRanges(made, &game.made));
    // The pair's second number is fixed at 1, so only the sheet number changes the note.
    QCOMPARE(unmadeSheetNote(game, {sheet, 1}), note);
}

void GameTextsTest::summary()
{
    Game game;
    game.code = QStringLiteral("7XK2MQ");
    game.pattern = QStringLiteral("edge");
    game.calls = {12, 22, 40};
    QCOMPARE(gameSummary(game), QStringLiteral("Game 7XK2MQ\nPattern Outside edge (edge)\n3 calls: B12 I22 N40\n"));
    game.stagePlay = true;
    game.stage = 1;
    game.calls = {12};
    QCOMPARE(gameSummary(game), QStringLiteral("Game 7XK2MQ\nPattern Two lines (two-lines)\n1 call: B12\n"));
}

// A known pattern id is shown by its display name, so "one-line" becomes "One line". An id that is
// not known, "an own pattern gone", is shown as it stands. Each ticket pair is written "3-1", the
// winners are joined by ", ", and an empty list gives an empty string. The leading :: reaches the
// free function that this slot's own name would otherwise hide.
void GameTextsTest::winnerNames()
{
    GameSetup tickets;
    tickets.kind = GameKindId::Numbers90;
    Game game = newGame(QStringLiteral("ABC234"), tickets);
    game.winners = {{{3, 1}, QStringLiteral("one-line"), 12, now},
                    {{7, 2}, QStringLiteral("two-lines"), 30, now},
                    {{9, 6}, QStringLiteral("an own pattern gone"), 40, now}};
    QCOMPARE(::winnerNames(game, game.winners),
             QStringLiteral("ticket 3-1 (One line), ticket 7-2 (Two lines), ticket 9-6 (an own pattern gone)"));
    QCOMPARE(::winnerNames(game, {}), QString());
}

QTEST_GUILESS_MAIN(GameTextsTest)
#include "game_texts.moc"
