#pragma once
// 90-ball strips dealt from a game's code. A ticket is 3 rows by 9 columns: column 1 holds numbers from 1-9,
// column 2 from 10-19, ..., column 9 from 80-90; each row 5 numbers, each column 1 to 3 of them, sorted from
// the top; a strip is six tickets holding 1 to 90 once each. Strip n of a game is the n-th a StripDealer of
// its code deals, so the algorithm below is pinned for ever (tests hold strips to their numbers), every valid
// strip can come out, and it ends after a fixed number of draws:
//
// 1. How many numbers each ticket has in each column: a 6 x 9 table of 1..3 with ticket sums 15 and column
//    sums 9, 10, ..., 10, 11, from StartCounts (StripDealer.cpp) by 75 draws (150 moves) of
//    moveWithinMargins: every such table is reachable (see cards/MarginMoves.h; a ticket's counts sum to
//    15 < 2 x 9). Then the tickets are put in a random order and so are columns 2 to 8 (equal sums), by
//    Fisher-Yates: for i from the last place down to 1, place i swaps with place below(i + 1); the tickets
//    first, then columns 2-8. Every ticket and every middle column is then alike, so no place on a strip
//    leans to more or fewer numbers.
// 2. Where each ticket's blanks stand, ticket by ticket, each of its layouts equally likely: a column of 3
//    is full; say a columns hold 1 number and b hold 2. If x_r of the 1-columns have their number in row r
//    and y_r of the 2-columns their blank there, row r holds 5 exactly when y_r = x_r + 4 - a. The
//    (x_0, x_1, x_2) that give every y_r >= 0, taken x_0 then x_1 rising, weigh the layouts each has,
//    a!/(x_0!x_1!x_2!) * b!/(y_0!y_1!y_2!), and one is picked by below(their total weight): the first whose
//    running total exceeds the draw. Then the 1-columns, listed left to right, are shuffled (Fisher-Yates as
//    above) and the first x_0 get their number in the top row, the next x_1 in the middle, the rest at the
//    bottom; then the same for the 2-columns' blanks with y.
// 3. The numbers: each column's, lowest first, shuffled (Fisher-Yates as above), column 1 first; ticket 1
//    takes as many as it has in the column from the front, ticket 2 the next, and so on; each ticket's numbers
//    sit in its cells of the column sorted from the top.
// 4. No ticket twice in a game: when a ticket equals one dealt before (as a set of numbers), the shuffled
//    columns of step 3 are turned round, column c by s_c places (ticket 1 taking from place s_c on, round the
//    end to the front), trying (s_1, ..., s_9) = (1, 0, ..., 0), (2, 0, ..., 0), ... as a counter with
//    column 1 its fastest digit, until no ticket of the strip was dealt before. This always ends, and soon:
//    a ticket's 1-3 numbers of a column are a run of that shuffled column, so a dealt ticket equals ticket k
//    under at most one turning, and D dealt tickets bar at most 6D of the 9 x 10^7 x 11 turnings (a game's
//    10,000 strips make D < 60,000).

#include "cards/GameRandom.h"

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int TicketColumns = 9;
inline constexpr int TicketRows = 3;
inline constexpr int TicketsPerStrip = 6;

// The numbers of ticket column `column` (0 to 8): 1-9, 10-19, ..., 80-90.
inline constexpr int lowestInColumn(int column)
{
    return column == 0 ? 1 : 10 * column;
}
inline constexpr int highestInColumn(int column)
{
    return column == TicketColumns - 1 ? 90 : 10 * column + 9;
}

// One ticket: cells[column * 3 + row] (as Grid::cellAt on 9 x 3), 0 for a blank.
struct Ticket {
    std::array<uint8_t, TicketColumns * TicketRows> cells{};
};
using Strip = std::array<Ticket, TicketsPerStrip>;

// A ticket's numbers as a set: number n is bit n - 1 of `low` up to 64, bit n - 65 of `high` above.
struct TicketKey {
    quint64 low = 0;
    quint64 high = 0;
    bool operator==(const TicketKey &) const = default;
};

// The tickets a game has dealt, in one open-addressed table: a whole game looks up 60,000 of them.
class DealtTickets
{
public:
    bool contains(const TicketKey &key) const { return table[slotFor(key)] == key; }
    // A key not in the table yet.
    void insert(const TicketKey &key);
    qsizetype size() const { return qsizetype(count); }

private:
    // Where `key` is, or the empty slot (all bits clear: no ticket is empty) where it would go.
    size_t slotFor(const TicketKey &key) const;

    // A power of two, at most three quarters full; room for the 60,000 tickets of a whole game at first.
    std::vector<TicketKey> table = std::vector<TicketKey>(1 << 17);
    size_t count = 0;
};

// The next strip `random` deals whose tickets are none of `dealt`; they are added to `dealt`.
Strip dealStrip(GameRandom &random, DealtTickets &dealt);

// Deals a game's strips 1, 2, 3 ... in order.
class StripDealer
{
public:
    explicit StripDealer(const QString &code) : random(code) {}
    Strip nextStrip() { return dealStrip(random, dealt); }

private:
    GameRandom random;
    DealtTickets dealt;
};
