/*
 * Deals 75-ball cards one column at a time from whatever RandomSource is passed in. It also
 * converts between BingoCard's [column][row] array and the generic Card grid used elsewhere.
 * SystemRandom draws from a QRandomGenerator seeded securely once, when it is constructed.
 */
#include "cards/Dealing.h"

#include <numeric>
#include <utility>

SystemRandom::SystemRandom() : generator(QRandomGenerator::securelySeeded())
{}

quint32 SystemRandom::below(quint32 bound)
{
    return generator.bounded(bound);
}

namespace {

// Five distinct numbers of the column's range in shuffled order; element k belongs to row k.
std::array<int32_t, 5> DealColumn(int column, RandomSource &random)
{
    std::array<int32_t, 15> pool;
    // Column 2's pool, for example, is 31 to 45.
    std::iota(pool.begin(), pool.end(), lowestNumber(column));
    // Fisher-Yates: every order of the pool equally likely.
    for (quint32 i = 14; i > 0; --i)
        std::swap(pool[i], pool[random.below(i + 1)]);
    // The first five places of a uniform shuffle give every ordered choice of five numbers the
    // same chance.
    return {pool[0], pool[1], pool[2], pool[3], pool[4]};
}

} // namespace

BingoCard DealCard(RandomSource &random)
{
    BingoCard card;
    for (int column = 0; column < 5; ++column)
        card.cells[column] = DealColumn(column, random);
    // The N column's middle number is dealt like any other and then overwritten, so the free cell
    // holds 0 whatever was dealt.
    card.cells[FreeColumn][FreeRow] = 0;
    return card;
}

BingoSheet DealSheet(RandomSource &random)
{
    BingoSheet sheet;
    for (BingoCard &card : sheet.cards)
        card = DealCard(random);
    return sheet;
}

Card gridCard(const BingoCard &card)
{
    // The 25 cells start at zero. cellAt maps (column, row) to the grid's own index, so the copy
    // does not depend on how Card stores its cells.
    Card grid{squareGrid(5, true), QList<int>(25)};
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 5; ++row)
            grid.cells[grid.grid.cellAt(column, row)] = card.cells[column][row];
    return grid;
}

BingoCard bingoCard(const Card &card)
{
    BingoCard bingo;
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 5; ++row)
            bingo.cells[column][row] = card.at(column, row);
    return bingo;
}
