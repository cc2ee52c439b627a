// 90-ball strips: every rule of a ticket and a strip over whole games, no ticket twice, strips pinned to
// their numbers, blanks that lean to no side, the moves that reach every table, the kind's table, reading
// calls, the patterns and the check on tickets, and the traditional calls.

#include "cards/CardCheck.h"
#include "cards/MarginMoves.h"
#include "cards/StripDealer.h"
#include "cards/TraditionalCalls.h"

#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

// Gives a setup for the 90-ball kind with `perPage` strips on each page. Every other field keeps
// GameSetup's own default, so the tests differ only in the kind and the page size.
GameSetup strips(int perPage = 1)
{
    GameSetup setup;
    setup.kind = GameKindId::Numbers90;
    setup.perPage = perPage;
    return setup;
}

// One reference to the 90-ball kind. Every test below and the helper calls() read the kind's
// tables, dealer and readers through it.
const GameKind &kind = gameKind(GameKindId::Numbers90);

// A strip's count of numbers in each column: 1-9, 10-19, ..., 80-90.
int numbersInColumn(int column)
{
    // For example, column 0 holds 1-9 (9 numbers), column 4 holds 40-49 (10) and column 8 holds
    // 80-90 (11). That gives 9 + 7 × 10 + 11 = 90, each number once on a strip.
    return column == 0 ? 9 : column == 8 ? 11 : 10;
}

// The first rule `strip` breaks, or an empty string.
QString brokenRule(const QList<Card> &strip)
{
    // A strip must have six tickets. Any other size is reported before a single ticket is looked
    // at.
    if (strip.size() != 6)
        return QStringLiteral("%1 tickets").arg(strip.size());
    // Indexed by the number itself, so slot 0 is never counted. It tallies how often each of 1-90
    // appears across all six tickets.
    QList<int> seen(91);
    for (qsizetype t = 0; t < strip.size(); ++t) {
        const Card &ticket = strip[t];
        const QString which = QStringLiteral("ticket %1: ").arg(t + 1);
        // The grid and the cell count are checked together, so every at() call below reads inside
        // the 27 cells.
        if (ticket.grid != Grid{9, 3, 0} || ticket.cells.size() != 27)
            return which + QStringLiteral("not 9 x 3");
        for (int row = 0; row < 3; ++row) {
            int inRow = 0;
            for (int column = 0; column < 9; ++column)
                inRow += ticket.at(column, row) != 0;
            // Each row holds exactly five numbers, which leaves four blanks among its nine
            // columns.
            if (inRow != 5)
                return which + QStringLiteral("row %1 holds %2").arg(row + 1).arg(inRow);
        }
        for (int column = 0; column < 9; ++column) {
            // Worked ranges: column 3 gives 30-39. Column 0 is special-cased to start at 1,
            // because 10 × 0 would give 0. Column 8 is special-cased to end at 90, so 90 joins
            // 80-89.
            const int low = column == 0 ? 1 : 10 * column, high = column == 8 ? 90 : 10 * column + 9;
            // `previous` starts at 0, which is below every allowed number, so the first filled
            // cell of a column always passes the order check.
            int previous = 0, inColumn = 0;
            for (int row = 0; row < 3; ++row) {
                const int number = ticket.at(column, row);
                if (number == 0)
                    continue;
                if (number < low || number > high)
                    return which + QStringLiteral("%1 in column %2").arg(number).arg(column + 1);
                // Blanks are skipped, so only filled cells are compared. A column reading 5,
                // blank, 8 is sorted; 8, blank, 5 is not.
                if (number <= previous)
                    return which + QStringLiteral("column %1 not sorted").arg(column + 1);
                previous = number;
                ++inColumn;
                ++seen[number];
            }
            // A ticket's column may be neither empty nor hold more than three numbers.
            if (inColumn < 1 || inColumn > 3)
                return which + QStringLiteral("column %1 holds %2").arg(column + 1).arg(inColumn);
        }
    }
    // Each number must appear exactly once. With six tickets of 15 numbers, that is exactly the 90
    // numbers 1-90.
    for (int number = 1; number <= 90; ++number)
        if (seen[number] != 1)
            return QStringLiteral("%1 is on the strip %2 times").arg(number).arg(seen[number]);
    // An empty string means the strip kept every rule. Callers test isEmpty() and print the text
    // otherwise.
    return {};
}

// Row by row, rows separated by "/", a blank as "-".
QString ticketText(const Card &ticket)
{
    // The output has the same form as the rows of stripsArePinned_data, for example "4 11 21 - - -
    // 66 - 83/...", so dealt tickets compare as plain strings.
    QStringList rows;
    for (int row = 0; row < ticket.grid.rows; ++row) {
        QStringList cells;
        for (int column = 0; column < ticket.grid.columns; ++column)
            cells << (ticket.at(column, row) ? QString::number(ticket.at(column, row)) : QStringLiteral("-"));
        rows << cells.join(u' ');
    }
    return rows.join(u'/');
}

// Returns the ticket's filled cells in ascending order. The tests use this as a ticket's identity,
// so two tickets with the same numbers in different cells count as the same ticket.
QList<int> sortedNumbers(const Card &ticket)
{
    QList<int> numbers;
    for (const int number : ticket.cells)
        if (number)
            numbers << number;
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// `ticket` as a Card, as the kind hands it out.
Card cardOf(const Ticket &ticket)
{
    // The ticket's cells are copied into the same 9 x 3 grid that kindTable expects from
    // kind.grid. This lets brokenRule take the ticket, and lets the round-0 QCOMPARE match the
    // dealer's cards exactly.
    return Card{Grid{9, 3, 0}, QList<int>(ticket.cells.begin(), ticket.cells.end())};
}

// Parses a call list from a test table with the kind's own reader. A list that fails to read means
// the table itself is wrong, so qFatal ends the whole run instead of failing one case.
QList<int> calls(const QString &text)
{
    QList<int> read;
    QString error;
    if (!kind.readCalls(strips(), text, &read, &error))
        qFatal("bad calls in the test table: %s", qPrintable(error));
    return read;
}

} // namespace

// Each private slot is a Qt Test function. A slot ending in _data supplies the rows for the slot
// of the same name without that suffix.
class StripsTest : public QObject
{
    Q_OBJECT
private slots:
    void rulesHoldOverAWholeGame_data();
    void rulesHoldOverAWholeGame();
    void stripsArePinned_data();
    void stripsArePinned();
    void blanksLeanToNoSide();
    void repeatedTicketsAreDealtAgain();
    void dealtTicketsTellExactlyWhichWereDealt();
    void marginMovesReachEveryTable();
    void kindTable();
    void readsCalls_data();
    void readsCalls();
    void checksTickets_data();
    void checksTickets();
    void reportShowsTheTicket();
    void traditionalCalls_data();
    void traditionalCalls();
    void everyNumberHasItsOwnTraditionalCall();
};

void StripsTest::rulesHoldOverAWholeGame_data()
{
    // Each row deals one whole game under its code, so the game-wide rules are checked for two
    // different games.
    QTest::addColumn<QString>("code");
    QTest::newRow("ABC234") << QStringLiteral("ABC234");
    QTest::newRow("7XK2MQ") << QStringLiteral("7XK2MQ");
}

void StripsTest::rulesHoldOverAWholeGame()
{
    QFETCH(QString, code);
    // The dealer yields the game's strips in order, one per nextSheet() call, up to LastGameSheet.
    const std::unique_ptr<SheetDealer> dealer = kind.dealer(code, strips());
    QSet<QList<int>> tickets;
    // Every way a row can hold its five numbers among the nine columns, and every count 1-3 a ticket can
    // have in each column at each place on the strip: each turns up in a game.
    QSet<int> rowShapes;
    // For example, ticket 2 (t = 1), column 4 holding 3 numbers gives 100 + 40 + 3 = 143. Column
    // and count are each below 10, so distinct places never collide.
    QSet<int> counts; // ticket * 100 + column * 10 + count
    for (int n = 1; n <= LastGameSheet; ++n) {
        const QList<Card> strip = dealer->nextSheet();
        const QString broken = brokenRule(strip);
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("strip %1, %2").arg(n).arg(broken)));
        for (qsizetype t = 0; t < strip.size(); ++t) {
            tickets.insert(sortedNumbers(strip[t]));
            for (int row = 0; row < 3; ++row) {
                int shape = 0;
                for (int column = 0; column < 9; ++column)
                    shape |= (strip[t].at(column, row) != 0) << column;
                rowShapes.insert(shape);
            }
            for (int column = 0; column < 9; ++column) {
                int count = 0;
                for (int row = 0; row < 3; ++row)
                    count += strip[t].at(column, row) != 0;
                counts.insert(int(t) * 100 + column * 10 + count);
            }
        }
    }
    // All 6 × LastGameSheet tickets have different sets of numbers, so no ticket is dealt twice in
    // a game.
    QCOMPARE(tickets.size(), 6 * LastGameSheet);
    QCOMPARE(rowShapes.size(), 126); // 9 choose 5
    // 6 tickets × 9 columns × the 3 counts 1, 2 and 3 make 162. Every place on the strip sees
    // every count at least once.
    QCOMPARE(counts.size(), 6 * 9 * 3);
}

void StripsTest::stripsArePinned_data()
{
    // These are the strip number within game ABC234 and its six tickets, in ticketText form.
    QTest::addColumn<int>("strip");
    QTest::addColumn<QStringList>("tickets");
    // clang-format off
    QTest::newRow("1") << 1 << QStringList{
        "4 11 21 - - - 66 - 83/- - 25 30 42 54 69 - -/6 - 27 39 47 - - 71 -",
        "5 - 20 - 44 55 - - 84/- - - 38 45 58 67 - 86/- 12 - - 48 59 - 77 89",
        "- 16 - 32 49 50 - 70 -/- 19 - 34 - 53 - 75 88/9 - 26 37 - - 60 79 -",
        "1 - 29 - - 57 61 - 82/- - - 33 43 - 64 73 87/8 18 - 36 - - 65 - 90",
        "3 10 - - - 51 68 - 80/- 13 22 31 41 52 - - -/7 14 - - 46 - - 76 85",
        "2 15 23 - - - 62 72 -/- 17 24 35 40 - - 74 -/- - 28 - - 56 63 78 81"};
    // Strip 2 is pinned as well, so a change that only shifts the deal after the first strip is
    // still caught.
    QTest::newRow("2") << 2 << QStringList{
        "3 - - 35 - 51 - 76 81/- 11 22 - 40 54 - - 84/- 14 24 - - 57 62 - 89",
        "7 19 20 - 41 52 - - -/9 - 28 - 49 56 - - 83/- - 29 39 - - 67 71 86",
        "5 - - 30 - - 61 72 82/- 17 27 31 - 53 - 73 -/- - - 38 45 55 - 77 87",
        "1 10 - - 48 50 64 - -/- 12 23 34 - - 65 - 88/- 15 - 36 - - 66 74 90",
        "2 16 - 32 42 - - 75 -/6 - 25 - 43 59 - 78 -/8 - - 33 - - 63 79 80",
        "- 13 21 - 44 - 60 - 85/- - 26 - 46 58 68 70 -/4 18 - 37 47 - 69 - -"};
    // The game's last strip is pinned too, so the deal is fixed at both ends of the game.
    QTest::newRow("10000") << 10000 << QStringList{
        "- - 24 - 40 - 64 74 81/9 - 25 35 - - - 77 83/- 16 28 - 42 52 - - 89",
        "1 13 20 - 46 54 - - -/6 18 23 30 - - - - 88/8 19 - - 47 - 63 71 -",
        "- 12 27 31 - - 61 - 86/- 15 - 36 - 53 69 76 -/5 17 - 37 41 - - 78 -",
        "- 10 22 32 43 - - - 87/3 - - 34 - 55 65 70 -/- - 29 39 45 - - 79 90",
        "2 - - - - 50 60 72 84/- 14 - 38 44 51 66 - -/- - 26 - 48 57 68 73 -",
        "4 - - 33 - 56 62 - 80/- 11 - - 49 58 - 75 82/7 - 21 - - 59 67 - 85"};
    // clang-format on
}

void StripsTest::stripsArePinned()
{
    QFETCH(int, strip);
    QFETCH(QStringList, tickets);
    const QString code = QStringLiteral("ABC234");
    QStringList dealt;
    for (int ticket = 1; ticket <= 6; ++ticket)
        dealt << ticketText(gameCard(code, strips(), {strip, ticket}));
    QCOMPARE(dealt, tickets);

    // Dealt in turn, and on pages of two strips, the same.
    const std::unique_ptr<SheetDealer> dealer = kind.dealer(code, strips(2));
    // Skips the first strip − 1 strips, so the next call returns strip number `strip`. For row
    // "10000", 9,999 strips are dealt first.
    for (int n = 1; n < strip; ++n)
        dealer->nextSheet();
    QStringList inTurn;
    for (const Card &ticket : dealer->nextSheet())
        inTurn << ticketText(ticket);
    // Fetching a ticket directly and dealing strips in turn must give the same six tickets.
    QCOMPARE(inTurn, tickets);
}

void StripsTest::blanksLeanToNoSide()
{
    // Each cell of each ticket on the strip is blank as often as the strip's column leaves room for: its 18
    // cells hold 9, 10 or 11 numbers, whatever the row, the ticket or the middle column.
    constexpr int Strips = 10000;
    // A fixed code makes the tallies repeatable from run to run.
    const std::unique_ptr<SheetDealer> dealer = kind.dealer(QStringLiteral("BLANKS"), strips());
    // blanks[ticket][row][column] counts the strips on which that cell was blank. It starts
    // zeroed.
    int blanks[6][3][9] = {};
    for (int n = 0; n < Strips; ++n) {
        const QList<Card> strip = dealer->nextSheet();
        for (int t = 0; t < 6; ++t)
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 9; ++column)
                    blanks[t][row][column] += strip[t].at(column, row) == 0;
    }
    for (int column = 0; column < 9; ++column) {
        // A column's n numbers fill n of its 18 cells, so each cell is blank 1 − n/18 of the time.
        // That is 0.5 for column 0, about 0.444 for columns 1-7, and about 0.389 for column 8.
        const double expected = 1 - numbersInColumn(column) / 18.0;
        for (int row = 0; row < 3; ++row) {
            int inRow = 0;
            for (int t = 0; t < 6; ++t) {
                // The six tickets' counts for this row and column are summed, so their pooled rate
                // can be checked as well.
                inRow += blanks[t][row][column];
                // 10,000 strips: a standard deviation of at most 0.005.
                const double rate = double(blanks[t][row][column]) / Strips;
                // The allowed gap of 0.025 is five times the stated deviation bound of 0.005.
                QVERIFY2(qAbs(rate - expected) < 0.025,
                         qPrintable(QStringLiteral("ticket %1, row %2, column %3: blank %4 of the time, not %5")
                                        .arg(t + 1)
                                        .arg(row + 1)
                                        .arg(column + 1)
                                        .arg(rate)
                                        .arg(expected)));
            }
            // The pooled rate covers 6 × 10,000 = 60,000 cells, so it is held to the tighter bound
            // of 0.01.
            const double rate = double(inRow) / (6 * Strips);
            QVERIFY2(qAbs(rate - expected) < 0.01,
                     qPrintable(QStringLiteral("row %1, column %2: blank %3 of the time, not %4")
                                    .arg(row + 1)
                                    .arg(column + 1)
                                    .arg(rate)
                                    .arg(expected)));
        }
    }
}

void StripsTest::repeatedTicketsAreDealtAgain()
{
    // The same draws again and again, each time with every ticket dealt so far barred: each strip still
    // keeps every rule and holds only new tickets, also once the first column's turnings run out (9).
    const QString code = QStringLiteral("ABC234");
    // The table of tickets dealt so far. dealStrip both reads it and adds to it, as the size check
    // below requires.
    DealtTickets dealt;
    QSet<QList<int>> before;
    for (int round = 0; round < 30; ++round) {
        // Each round makes a new GameRandom from the same code, so every round starts from
        // identical draws. Only the growing dealt table makes the strips differ.
        GameRandom random(code);
        QList<Card> strip;
        for (const Ticket &ticket : dealStrip(random, dealt))
            strip << cardOf(ticket);
        const QString broken = brokenRule(strip);
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("round %1, %2").arg(round).arg(broken)));
        for (const Card &ticket : strip) {
            // A ticket is matched by its sorted numbers, so one already dealt in an earlier round
            // fails here.
            QVERIFY2(!before.contains(sortedNumbers(ticket)), qPrintable(QStringLiteral("round %1").arg(round)));
            before.insert(sortedNumbers(ticket));
        }
        // The dealt table grows by exactly the six new tickets each round, so after round r it
        // holds 6(r + 1).
        QCOMPARE(dealt.size(), before.size());
        // Nothing is barred yet in round 0, so the strip must equal the kind's strip 1 for this
        // code.
        if (round == 0)
            QCOMPARE(strip, kind.dealer(code, strips())->nextSheet());
    }
}

void StripsTest::dealtTicketsTellExactlyWhichWereDealt()
{
    // More than a whole game's tickets, so the table grows while it is filled; keys that differ in one
    // number, in either half, are told apart.
    const auto keyOf = [](int i) { return TicketKey{quint64(i) << 1 | 1, quint64(i % 7) << 20}; };
    DealtTickets dealt;
    // Two hundred thousand distinct keys. Each must be absent before it is inserted.
    for (int i = 0; i < 200000; ++i) {
        QVERIFY(!dealt.contains(keyOf(i)));
        dealt.insert(keyOf(i));
    }
    QCOMPARE(dealt.size(), 200000);
    for (int i = 0; i < 200000; ++i)
        QVERIFY(dealt.contains(keyOf(i)));
    const TicketKey some = keyOf(1234);
    // 2469 ^ 4 = 2465 is key 1232's low half, but 1232 % 7 = 0 gives a high half of 0, not 2 <<
    // 20. So this key was never inserted.
    QVERIFY(!dealt.contains({some.low ^ 4, some.high}));
    // Bit 0 of high is never set in any inserted key, because every inserted high is a multiple of
    // 2^20.
    QVERIFY(!dealt.contains({some.low, some.high ^ 1}));
}

void StripsTest::marginMovesReachEveryTable()
{
    // 3 x 4 tables of 1..3 with row sums 7 and column sums 5, 5, 5, 6: every one is reached from one start,
    // about equally often.
    using Table = SmallTable<3, 4>;
    QList<Table> all;
    // Each integer is read in base 3 to make one table. Digit i becomes cell (i / 4, i % 4) with
    // value 1 + digit, so cells = 0 gives the table of all ones.
    for (int cells = 0; cells < 531441; ++cells) { // 3^12
        Table table;
        for (int i = 0, rest = cells; i < 12; ++i, rest /= 3)
            table[i / 4][i % 4] = int8_t(1 + rest % 3);
        bool sums = true;
        for (int row = 0; row < 3; ++row)
            sums = sums && table[row][0] + table[row][1] + table[row][2] + table[row][3] == 7;
        for (int column = 0; column < 4; ++column)
            sums = sums && table[0][column] + table[1][column] + table[2][column] == (column == 3 ? 6 : 5);
        if (sums)
            all << table;
    }
    // The full search finds exactly 111 tables that keep both margins.
    QCOMPARE(all.size(), 111);

    // Each table is expected about 200 times, which makes 22,200 walks in all.
    constexpr int PerTable = 200;
    GameRandom random(QStringLiteral("TABLES"));
    QList<int> reached(all.size());
    for (int deal = 0; deal < PerTable * all.size(); ++deal) {
        // Every walk starts from the same table, so only the random moves decide where it ends.
        Table table = all.front();
        moveWithinMargins(table, 1, 3, 20, random); // 100 moves
        const qsizetype at = all.indexOf(table);
        // The table after the moves must still be one of the 111. Leaving the bounds 1-3 or the
        // margins makes indexOf return −1.
        QVERIFY(at >= 0);
        ++reached[at];
    }
    const auto [fewest, most] = std::minmax_element(reached.begin(), reached.end());
    // Each table must be reached more than 100 and fewer than 300 times.
    QVERIFY2(*fewest > PerTable / 2 && *most < PerTable * 3 / 2,
             qPrintable(QStringLiteral("between %1 and %2 times each").arg(*fewest).arg(*most)));
}

void StripsTest::kindTable()
{
    const GameSetup setup = strips();
    QCOMPARE(kind.name(), QStringLiteral("Numbers 1-90 (tickets)"));
    QCOMPARE(kind.id(), QStringLiteral("90"));
    // `named` starts as a different kind, so the compare proves that gameKindNamed wrote it.
    GameKindId named = GameKindId::Numbers75;
    QVERIFY(gameKindNamed(QStringLiteral("90"), &named));
    QCOMPARE(named, GameKindId::Numbers90);
    QVERIFY(gameKinds().contains(GameKindId::Numbers90));
    QCOMPARE(kind.callCount(setup), 90);
    QCOMPARE(kind.callText(setup, 42), QStringLiteral("42"));
    QCOMPARE(kind.callShown(setup, 42), QStringLiteral("42"));
    QCOMPARE(kind.callSpoken(setup, 42), QStringLiteral("42"));
    QCOMPARE(kind.cellText(setup, 7), QStringLiteral("7"));
    QCOMPARE(kind.cardNoun(), QStringLiteral("ticket"));
    QCOMPARE(kind.sheetNoun(), QStringLiteral("strip"));
    // Nine columns and three rows, the same grid brokenRule requires.
    QCOMPARE(kind.grid(setup), (Grid{9, 3, 0}));
    QCOMPARE(kind.columnLetters(setup), QString());
    QCOMPARE(kind.cardsPerSheet(setup), 6);
    QCOMPARE(kind.sheetsPerPage(strips(1)), 1);
    QCOMPARE(kind.sheetsPerPage(strips(2)), 2);
    // The stage names, in the order the kind gives them.
    QCOMPARE(kind.stages(setup), QStringList({"one-line", "two-lines", "full-house"}));

    const QList<BoardRow> board = kind.board(setup);
    QCOMPARE(board.size(), 9);
    QList<int> everyCall;
    for (qsizetype row = 0; row < board.size(); ++row) {
        QCOMPARE(board[row].label, QString());
        // Board row r is ticket column r, so its sizes run 9, then seven rows of 10, then 11.
        QCOMPARE(board[row].calls.size(), numbersInColumn(int(row)));
        everyCall << board[row].calls;
    }
    QCOMPARE(board.front().calls.front(), 1);
    QCOMPARE(board[1].calls.front(), 10);
    QCOMPARE(board.back().calls.front(), 80);
    QCOMPARE(everyCall.size(), 90);
    // Joined in order, the rows must be ascending, so the board lists 1-90 column by column.
    QVERIFY(std::is_sorted(everyCall.begin(), everyCall.end()));

    QString error;
    // "12-6" reads as strip 12, ticket 6, the last ticket on a strip.
    QCOMPARE(kind.readCardNumber(setup, QStringLiteral("12-6"), &error), (CardNumber{12, 6}));
    // Ticket 7 lies past the six on a strip, so a default CardNumber comes back and `error` is
    // filled.
    QCOMPARE(kind.readCardNumber(setup, QStringLiteral("12-7"), &error), CardNumber());
    QCOMPARE(error, QStringLiteral("\"12-7\" is not a ticket number: the ticket after the dash is 1 to 6."));
}

void StripsTest::readsCalls_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("error"); // empty when the list is read

    // The `read` column is the callList text: calls separated by single spaces, in the order
    // given.
    QTest::newRow("commas and spaces mixed") << "42, 7 90,1" << "42 7 90 1" << "";
    QTest::newRow("separators in runs") << " 1 ,, 2,\t3\n" << "1 2 3" << "";
    QTest::newRow("leading zero") << "09" << "9" << "";
    QTest::newRow("empty list") << "" << "" << "";
    // "91" reads as a number but is out of range. "99999999999", a letter or a sign gets the other
    // message, the one that asks for a written number.
    QTest::newRow("over 90") << "42 91" << "" << "\"91\" is not a bingo number: numbers run from 1 to 90.";
    QTest::newRow("zero") << "0" << "" << "\"0\" is not a bingo number: numbers run from 1 to 90.";
    QTest::newRow("huge") << "99999999999" << ""
                          << "\"99999999999\" is not a bingo number: write a number from 1 to 90, as in 42.";
    QTest::newRow("letter") << "B12" << "" << "\"B12\" is not a bingo number: write a number from 1 to 90, as in 42.";
    QTest::newRow("negative") << "-5" << "" << "\"-5\" is not a bingo number: write a number from 1 to 90, as in 42.";
    // A number repeated anywhere in the list is refused as called twice.
    QTest::newRow("called twice") << "12 7 12" << "" << "12 is called twice.";
    // clang-format on
}

void StripsTest::readsCalls()
{
    QFETCH(QString, text);
    QFETCH(QString, read);
    QFETCH(QString, error);
    QList<int> calls;
    QString why;
    // readCalls succeeds exactly when no error is expected. `why` must then equal the message, or
    // stay empty on success.
    QCOMPARE(kind.readCalls(strips(), text, &calls, &why), error.isEmpty());
    QCOMPARE(why, error);
    if (error.isEmpty())
        QCOMPARE(kind.callList(strips(), calls), read);
}

void StripsTest::checksTickets_data()
{
    // clang-format off
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("called");
    QTest::addColumn<QString>("verdict");

    // The ticket: 4 - 23 - 41 - 60 - 85 / - 14 25 37 - 52 - 77 - / 8 - - 39 44 - 66 78 -
    QTest::newRow("a line: its blanks count as covered")
        << "one-line" << "1 4 23 41 60 85" << "Wins with One line (row 1): complete at call 6; 6 calls made.";
    // Row 1 misses only 85 and row 2 misses 77. The verdict names the line closest to complete, so
    // it asks for 85.
    QTest::newRow("a line one short")
        << "one-line" << "4 23 41 60 14 25 37 52"
        << "Does not win yet: needs 1 more number for One line: 85.";
    // Row 3 (8 39 44 66 78) completes at call 5 and row 1 at call 10 with 85. The 11th call, 90,
    // comes after the win.
    QTest::newRow("two lines, the claim late")
        << "two-lines" << "8 39 44 66 78 4 23 41 60 85 90"
        << "Wins with Two lines (row 1, row 3): complete at call 10; 11 calls made.";
    // Row 1 is complete. The nearest second line is row 2, short of 37, 52 and 77, while row 3
    // would need five.
    QTest::newRow("two lines: one line is not enough")
        << "two-lines" << "4 23 41 60 85 14 25"
        << "Does not win yet: needs 3 more numbers for Two lines: 37 52 77.";
    QTest::newRow("full house")
        << "full-house" << "4 23 41 60 85 14 25 37 52 77 8 39 44 66 78"
        << "Wins with Full house: complete at call 15; 15 calls made.";
    // Fourteen of the ticket's 15 numbers are called, leaving 78.
    QTest::newRow("full house one short")
        << "full-house" << "4 23 41 60 85 14 25 37 52 77 8 39 44 66"
        << "Does not win yet: needs 1 more number for Full house: 78.";
    // clang-format on
}

void StripsTest::checksTickets()
{
    QFETCH(QString, pattern);
    QFETCH(QString, called);
    QFETCH(QString, verdict);
    // Rows as the comment above: cell (column, row) at column * 3 + row.
    const QList<int> rows[3] = {
        {4, 0, 23, 0, 41, 0, 60, 0, 85}, {0, 14, 25, 37, 0, 52, 0, 77, 0}, {8, 0, 0, 39, 44, 0, 66, 78, 0}};
    // A 9 x 3 ticket with all 27 cells set to 0, meaning blank.
    Card ticket{Grid{9, 3, 0}, QList<int>(27)};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 9; ++column)
            ticket.cells[ticket.grid.cellAt(column, row)] = rows[row][column];
    const QList<Pattern> patterns = kind.patterns(strips());
    const Pattern *chosen = patternNamed(patterns, pattern);
    // patternNamed gives null for an unknown name. QVERIFY stops the case before the dereference
    // below.
    QVERIFY(chosen);
    QCOMPARE(checkVerdict(strips(), checkCard(ticket, calls(called), *chosen), *chosen), verdict);
}

void StripsTest::reportShowsTheTicket()
{
    // Ticket 1-1 of ABC234: 4 11 21 - - - 66 - 83 / - - 25 30 42 54 69 - - / 6 - 27 39 47 - - 71 -
    const QList<Pattern> patterns = kind.patterns(strips());
    bool wins = false;
    // Calls 4, 11, 21, 66 and 83 complete row 1 at call 5, drawn as "[n]". 25 lies on row 2 and
    // shows as "(25)". 90 is not on the ticket, but it still counts among the 7 calls.
    QCOMPARE(checkReport(QStringLiteral("ABC234"), strips(), {1, 1}, calls("4 11 21 66 83 25 90"),
                         *patternNamed(patterns, QStringLiteral("one-line")), &wins),
             QStringLiteral("Game ABC234, ticket 1-1, pattern One line\n"
                            "[ 4] [11] [21]                [66]      [83]\n"
                            "          (25)  30   42   54   69           \n"
                            "  6        27   39   47             71      \n"
                            "(n) called  [n] winning\n"
                            "Wins with One line (row 1): complete at call 5; 7 calls made.\n"));
    // checkReport also sets `wins`, which must agree with the winning verdict above.
    QVERIFY(wins);
}

void StripsTest::traditionalCalls_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("call");
    QTest::newRow("1") << 1 << QStringLiteral("Kelly's eye, 1");
    QTest::newRow("11") << 11 << QStringLiteral("Legs eleven, 11");
    QTest::newRow("22") << 22 << QStringLiteral("Two little ducks, 22");
    QTest::newRow("88") << 88 << QStringLiteral("Two fat ladies, 88");
    QTest::newRow("90") << 90 << QStringLiteral("Top of the shop, 90");
    // Numbers outside 1-90 have no traditional call and give an empty string.
    QTest::newRow("0") << 0 << QString();
    QTest::newRow("91") << 91 << QString();
}

void StripsTest::traditionalCalls()
{
    QFETCH(int, number);
    QFETCH(QString, call);
    QCOMPARE(traditionalCall(number), call);
}

void StripsTest::everyNumberHasItsOwnTraditionalCall()
{
    QSet<QString> calls;
    for (int number = 1; number <= 90; ++number) {
        const QString call = traditionalCall(number);
        const QString ending = QStringLiteral(", %1").arg(number);
        // Each call must end with ", n" and keep at least two more characters, so a name stands
        // before the number.
        QVERIFY2(call.endsWith(ending) && call.size() > ending.size() + 1, qPrintable(call));
        // chopped removes the ", n" ending and leaves only the name.
        calls.insert(call.chopped(ending.size()));
    }
    // The 90 names are all different.
    QCOMPARE(calls.size(), 90);
}

QTEST_GUILESS_MAIN(StripsTest)
#include "cards_strips.moc"
