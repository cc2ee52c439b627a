#include "cards/StripDealer.h"

#include "cards/MarginMoves.h"

#include <algorithm>
#include <numeric>

namespace {

using Counts = SmallTable<TicketsPerStrip, TicketColumns>; // numbers of each ticket (row) in each column

// A valid start for the counts: ticket sums 15, column sums 9, 10, ..., 10, 11.
constexpr Counts StartCounts{{
    {1, 2, 2, 2, 2, 2, 1, 1, 2},
    {2, 2, 2, 1, 1, 1, 2, 2, 2},
    {1, 1, 1, 2, 2, 2, 2, 2, 2},
    {2, 2, 2, 2, 2, 2, 1, 1, 1},
    {2, 2, 2, 1, 1, 1, 2, 2, 2},
    {1, 1, 1, 2, 2, 2, 2, 2, 2},
}};
constexpr int CountDraws = 75; // 150 moves: enough to mix well, and far above the 54 between any two tables

constexpr int numbersInColumn(int column)
{
    return highestInColumn(column) - lowestInColumn(column) + 1;
}

// Fisher-Yates over `items`, from the last place down.
template <typename Item>
void shuffle(Item *items, int count, GameRandom &random)
{
    for (int i = count - 1; i > 0; --i)
        std::swap(items[i], items[random.below(quint32(i + 1))]);
}

Counts dealCounts(GameRandom &random)
{
    Counts counts = StartCounts;
    moveWithinMargins(counts, 1, 3, CountDraws, random);
    shuffle(counts.data(), TicketsPerStrip, random);
    // Columns 2 to 8 (indices 1 to 7) shuffled the same way.
    for (int i = 7; i > 1; --i) {
        const int other = 1 + int(random.below(quint32(i)));
        for (auto &ticket : counts)
            std::swap(ticket[i], ticket[other]);
    }
    return counts;
}

// A split of a ticket's 1-columns over its rows (x), with the blanks of its 2-columns that it needs (y) and
// the layouts it has.
struct Split {
    std::array<int, 3> x{}, y{};
    int layouts = 0;
};
struct Splits {
    std::array<Split, 28> each{}; // at most 6 1-columns: 28 ways to split them into three
    int count = 0;
    int layouts = 0;
};

// The ways to split n <= 6 things into groups of parts[0], parts[1] and parts[2].
constexpr int multinomial(int n, const std::array<int, 3> &parts)
{
    constexpr std::array<int, 7> factorial{1, 1, 2, 6, 24, 120, 720};
    return factorial[n] / (factorial[parts[0]] * factorial[parts[1]] * factorial[parts[2]]);
}

// The splits of a ticket with 0, 1, 2 or 3 full columns (3 + full 1-columns, 6 - 2 full 2-columns), in
// the order of step 2.
constexpr std::array<Splits, 4> SplitsByFullColumns = [] {
    std::array<Splits, 4> all{};
    for (int full = 0; full < 4; ++full) {
        const int a = 3 + full, b = 6 - 2 * full;
        Splits &splits = all[full];
        for (int x0 = 0; x0 <= a; ++x0) {
            for (int x1 = 0; x0 + x1 <= a; ++x1) {
                const std::array<int, 3> x{x0, x1, a - x0 - x1};
                const std::array<int, 3> y{x[0] + 4 - a, x[1] + 4 - a, x[2] + 4 - a};
                if (y[0] < 0 || y[1] < 0 || y[2] < 0)
                    continue;
                const int layouts = multinomial(a, x) * multinomial(b, y);
                splits.each[splits.count++] = {x, y, layouts};
                splits.layouts += layouts;
            }
        }
    }
    return all;
}();

// Which rows of each column hold a number (bit r for row r), for a ticket with `counts` in its columns.
std::array<uint8_t, TicketColumns> dealLayout(const std::array<int8_t, TicketColumns> &counts, GameRandom &random)
{
    std::array<int, TicketColumns> ones{}, twos{};
    int a = 0, b = 0;
    std::array<uint8_t, TicketColumns> rows{};
    for (int column = 0; column < TicketColumns; ++column) {
        if (counts[column] == 1)
            ones[a++] = column;
        else if (counts[column] == 2)
            twos[b++] = column;
        else
            rows[column] = 0b111;
    }
    const Splits &splits = SplitsByFullColumns[TicketColumns - a - b];
    int drawn = int(random.below(quint32(splits.layouts)));
    const Split *split = splits.each.data();
    while (drawn >= split->layouts)
        drawn -= (split++)->layouts;

    shuffle(ones.data(), a, random);
    shuffle(twos.data(), b, random);
    for (int row = 0, one = 0, two = 0; row < 3; ++row) {
        for (int i = 0; i < split->x[row]; ++i)
            rows[ones[one++]] = uint8_t(1 << row);
        for (int i = 0; i < split->y[row]; ++i)
            rows[twos[two++]] = uint8_t(0b111 & ~(1 << row));
    }
    return rows;
}

// Everything of a strip but how its columns are turned (step 4).
struct Deal {
    Counts counts;
    std::array<std::array<uint8_t, TicketColumns>, TicketsPerStrip> layouts;
    std::array<std::array<uint8_t, 22>, TicketColumns> numbers; // each column's, shuffled, written twice over
};

Deal dealOnce(GameRandom &random)
{
    Deal deal;
    deal.counts = dealCounts(random);
    for (int ticket = 0; ticket < TicketsPerStrip; ++ticket)
        deal.layouts[ticket] = dealLayout(deal.counts[ticket], random);
    for (int column = 0; column < TicketColumns; ++column) {
        const int count = numbersInColumn(column);
        uint8_t *numbers = deal.numbers[column].data();
        std::iota(numbers, numbers + count, lowestInColumn(column));
        shuffle(numbers, count, random);
        // So that a run of a turned column reads on past its end without wrapping.
        std::copy_n(numbers, count, numbers + count);
    }
    return deal;
}

// Adds `number` to `key`; 255, no number, adds nothing.
void addToKey(TicketKey &key, uint8_t number)
{
    const quint64 bit = number <= 90 ? quint64(1) << ((number - 1) & 63) : 0;
    key.low |= number <= 64 ? bit : 0;
    key.high |= number > 64 ? bit : 0;
}

// The strip of `deal` with its columns turned by `turns`, and its tickets' keys. Written without branches
// on the numbers, the counts or the layouts: every one of them would be a coin toss to the processor.
Strip stripOf(const Deal &deal, const std::array<int, TicketColumns> &turns,
              std::array<TicketKey, TicketsPerStrip> &keys)
{
    Strip strip;
    keys = {};
    for (int column = 0; column < TicketColumns; ++column) {
        const int count = numbersInColumn(column);
        int place = turns[column];
        for (int ticket = 0; ticket < TicketsPerStrip; ++ticket) {
            const int held = deal.counts[ticket][column];
            const uint8_t *run = &deal.numbers[column][place];
            // Sorted by three exchanges; places not taken stay above every number.
            uint8_t first = run[0], second = held > 1 ? run[1] : 255, third = held > 2 ? run[2] : 255;
            const auto exchange = [](uint8_t &low, uint8_t &high) {
                const uint8_t lower = std::min(low, high);
                high = std::max(low, high);
                low = lower;
            };
            exchange(first, second);
            exchange(second, third);
            exchange(first, second);
            for (const uint8_t number : {first, second, third})
                addToKey(keys[ticket], number);
            // The top filled cell takes the first number, the next the one after.
            const int rows = deal.layouts[ticket][column];
            const std::array<uint8_t, 3> taken{first, second, third};
            uint8_t *cells = &strip[ticket].cells[column * TicketRows];
            cells[0] = rows & 1 ? first : 0;
            cells[1] = rows & 2 ? taken[rows & 1] : 0;
            cells[2] = rows & 4 ? taken[(rows & 1) + (rows >> 1 & 1)] : 0;
            place += held;
            place -= place >= count ? count : 0;
        }
    }
    return strip;
}

// Counts the turnings on, column 1 the fastest digit.
void nextTurning(std::array<int, TicketColumns> &turns)
{
    for (int column = 0; column < TicketColumns; ++column) {
        if (++turns[column] < numbersInColumn(column))
            return;
        turns[column] = 0;
    }
}

} // namespace

size_t DealtTickets::slotFor(const TicketKey &key) const
{
    // Both halves mixed by multiplication, whose upper bits depend on every bit; linear probing from there.
    const quint64 mixed = (key.low * 0x9e3779b97f4a7c15ULL ^ key.high) * 0xc2b2ae3d27d4eb4fULL;
    const size_t mask = table.size() - 1;
    size_t at = size_t(mixed >> 32) & mask;
    while (!(table[at] == key || table[at] == TicketKey()))
        at = (at + 1) & mask;
    return at;
}

void DealtTickets::insert(const TicketKey &key)
{
    table[slotFor(key)] = key;
    if (++count * 4 <= table.size() * 3)
        return;
    std::vector<TicketKey> old(table.size() * 2);
    old.swap(table);
    for (const TicketKey &each : old)
        if (each != TicketKey())
            table[slotFor(each)] = each;
}

Strip dealStrip(GameRandom &random, DealtTickets &dealt)
{
    const Deal deal = dealOnce(random);
    std::array<int, TicketColumns> turns{};
    std::array<TicketKey, TicketsPerStrip> keys;
    // Ends within 6D + 1 turnings for D dealt tickets: see step 4 in StripDealer.h.
    for (;; nextTurning(turns)) {
        const Strip strip = stripOf(deal, turns, keys);
        if (std::none_of(keys.begin(), keys.end(), [&](const TicketKey &key) { return dealt.contains(key); })) {
            for (const TicketKey &key : keys)
                dealt.insert(key);
            return strip;
        }
    }
}
