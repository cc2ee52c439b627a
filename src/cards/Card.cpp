/*
 * Builds square grids, finds a card's cells without a call, and writes card numbers.
 */
#include "cards/Card.h"

Grid squareGrid(int size, bool freeCentre)
{
    Grid grid{size, size, 0};
    // An even size has no middle cell, so it gets no free cell; size 5 frees cell 2 * 5 + 2 = 12.
    if (freeCentre && size % 2 == 1)
        grid.free = grid.bit(size / 2, size / 2);
    return grid;
}

CellSet Card::empty() const
{
    CellSet none = 0;
    for (int cell = 0; cell < cells.size(); ++cell)
        if (cells[cell] == 0)
            none |= CellSet(1) << cell;
    return none;
}

QString cardNumberText(CardNumber number)
{
    return QString::number(number.sheet) + u'-' + QString::number(number.card);
}
