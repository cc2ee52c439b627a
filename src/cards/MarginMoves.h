#pragma once
// Random moves on a table of small whole numbers that keep every row sum and column sum: one unit taken
// around a rectangle, +1 at two opposite corners and -1 at the other two, made only when every corner stays
// within [low, high].
//
// Why they reach every table: let A and B be tables of the same sums and bounds, and D = A - B. Where D > 0,
// A can go down; where D < 0, it can go up. Walking from a cell D > 0 along its row to a cell D < 0 (one
// exists: the row of D sums to 0), then along that column to a cell D > 0, and so on, closes a cycle of
// cells with distinct rows and columns. Moving A one unit towards B all round the cycle keeps the sums and
// the bounds, and shrinks the sum of |D| by the cycle's length. A cycle of 2k cells is k - 1 rectangle
// moves: three cells that follow each other on the cycle and the corner they lack (the chord) make one
// rectangle, the rest of the cycle with the chord a cycle of 2k - 2 cells; the chord goes up in one part
// and down in the other, and the part that moves it the way it can go (it is never at both bounds) comes
// first. So A reaches B in fewer moves than half the cells of the table times (high - low).
// A draw that names no possible move leaves the table as it is. When every row has a cell at `low` (as when
// each row sums to less than the middle of the bounds times its length), every table has such draws; then
// any fixed number of draws, at least that distance, can end at any table, and the moves, each as likely
// as its reverse, favour none.
//
// The draws are pinned, since printed games are dealt from them. A rectangle is named by a number below
// P = R(R-1) * C(C-1) for R rows and C columns: its row pair is the number mod R(R-1), its column pair the
// number div R(R-1); a pair p of n things is first = p div (n - 1), second = p mod (n - 1), plus one when it
// is not below first. The move adds one at (first row, first column) and (second row, second column) and
// takes one from the other two corners. One x = random.below(P^k), with k as large as keeps P^k below 2^32,
// names k rectangles in turn: x mod P, then (x div P) mod P, and so on.

#include "cards/GameRandom.h"

#include <array>
#include <cstddef>
#include <cstdint>

template <size_t Rows, size_t Columns>
using SmallTable = std::array<std::array<int8_t, Columns>, Rows>;

// `draws` draws of `random`, each naming as many moves as it can (see above).
template <size_t Rows, size_t Columns>
void moveWithinMargins(SmallTable<Rows, Columns> &table, int low, int high, int draws, GameRandom &random)
{
    static_assert(Rows >= 2 && Columns >= 2);
    constexpr int rowPairs = int(Rows * (Rows - 1));
    constexpr int rectangles = rowPairs * int(Columns * (Columns - 1));
    constexpr int movesPerDraw = [] {
        int k = 1;
        for (quint64 power = rectangles; power * rectangles < (quint64(1) << 32); power *= rectangles)
            ++k;
        return k;
    }();
    constexpr quint32 drawBound = [] {
        quint64 power = 1;
        for (int k = 0; k < movesPerDraw; ++k)
            power *= rectangles;
        return quint32(power);
    }();
    // Each rectangle's corners as (row, column): the two that go up, then the two that go down.
    using Corners = std::array<std::array<uint8_t, 2>, 4>;
    static_assert(Rows <= 256 && Columns <= 256);
    static constexpr std::array<Corners, rectangles> cornersOf = [] {
        std::array<Corners, rectangles> all{};
        for (int rectangle = 0; rectangle < rectangles; ++rectangle) {
            const int rowPair = rectangle % rowPairs, columnPair = rectangle / rowPairs;
            const int row1 = rowPair / int(Rows - 1), column1 = columnPair / int(Columns - 1);
            int row2 = rowPair % int(Rows - 1), column2 = columnPair % int(Columns - 1);
            row2 += row2 >= row1;
            column2 += column2 >= column1;
            const auto corner = [](int row, int column) { return std::array{uint8_t(row), uint8_t(column)}; };
            all[rectangle] = {corner(row1, column1), corner(row2, column2), corner(row1, column2),
                              corner(row2, column1)};
        }
        return all;
    }();
    for (int draw = 0; draw < draws; ++draw) {
        quint32 x = random.below(drawBound);
        for (int move = 0; move < movesPerDraw; ++move, x /= quint32(rectangles)) {
            const Corners &corners = cornersOf[x % quint32(rectangles)];
            const auto cell = [&](int corner) -> int8_t & { return table[corners[corner][0]][corners[corner][1]]; };
            int8_t &up1 = cell(0), &up2 = cell(1), &down1 = cell(2), &down2 = cell(3);
            // Without a branch: whether a move is possible is a coin toss to the processor.
            const int8_t made = (up1 < high) & (up2 < high) & (down1 > low) & (down2 > low);
            up1 += made;
            up2 += made;
            down1 -= made;
            down2 -= made;
        }
    }
}
