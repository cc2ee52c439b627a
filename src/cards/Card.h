#pragma once
// What a card is, whatever the game: a grid of cells, each holding one call of the game or none (a free centre
// or a ticket's blank), and its number on the sheet, "12-3". The check, the board and the patterns work on
// calls and cells alone and never on what a call looks like.

#include <QList>
#include <QString>

#include <cstdint>

// Cells as bits: bit (column * rows + row), column 0 on the left, row 0 at the top.
using CellSet = std::uint32_t;

// The shape of a card or a ticket.
struct Grid {
    int columns = 5;
    int rows = 5;
    CellSet free = 0; // cells that count as covered from the start and show a picture: the free centre

    int cellCount() const { return columns * rows; }
    int cellAt(int column, int row) const { return column * rows + row; }
    CellSet bit(int column, int row) const { return CellSet(1) << cellAt(column, row); }
    CellSet all() const { return cellCount() >= 32 ? ~CellSet(0) : (CellSet(1) << cellCount()) - 1; }
    bool operator==(const Grid &) const = default;
};

// A square grid of `size` with its centre free when `freeCentre` and the size is odd.
Grid squareGrid(int size, bool freeCentre);

// One dealt card or ticket.
struct Card {
    Grid grid;
    QList<int> cells; // the call in each cell (see Grid::cellAt); 0 where no call stands

    int at(int column, int row) const { return cells[grid.cellAt(column, row)]; }
    // The cells that hold no call: the free centre and a ticket's blanks.
    CellSet empty() const;
    bool operator==(const Card &) const = default;
};

// The highest sheet number a game has (a sheet of four cards, or a strip of six tickets).
inline constexpr int LastGameSheet = 10000;

// "12-3": card 3 of sheet 12.
struct CardNumber {
    int sheet = 0;
    int card = 0;
    bool operator==(const CardNumber &) const = default;
};

QString cardNumberText(CardNumber number);
