#pragma once
// Where everything stands on the hall display, computed from the window's size alone so it scales from a
// 1280x720 projector to a 3840x2160 television. The board takes the room its cells need to be read from the back
// of a hall: beside the latest call, from the top of the window to its bottom, or, for a board of long rows
// (75-ball numbers), across the whole width with the latest call under it. Round about the board: the game's code
// and the count, the latest call (a third of the height or more) with a caption under it (a picture's name, the
// traditional call), the calls before it, the card being checked, and the pattern's name and picture; and while
// the players' phones are on and the first call made, the join code small in the bottom right corner.

#include <QList>
#include <QRect>
#include <QSize>

struct HallLayout {
    QRect code;
    QRect count;
    QRect latest;
    QRect caption; // the latest call's picture name or traditional call; empty when it has none
    QRect previous;
    QRect check;
    QRect board;
    QRect patternName;
    QRect patternPicture;
    QRect join; // the join address's QR code and the address under it; empty when not in the corner

    // Every part, for checks that none overlaps another or leaves the window.
    QList<QRect> parts() const;
};

// `boardShape` is the board's columns and rows; with `squareCells` the board is only as large as its round cells
// need, else its cells fill it. With `joinCorner` the join code takes the bottom right corner.
HallLayout hallLayout(const QSize &window, bool captioned, const QSize &boardShape, bool squareCells,
                      bool joinCorner = false);

// The board's cells in `area`: `rows` rows of `columns`, square and centred when `square`, else filling it.
QList<QRectF> boardCells(const QRect &area, int columns, int rows, bool square);

// How a board cell is drawn: a disc for a number, a box with rounded corners for a word; the latest call's ring
// along the inside of its edge; and the box its text is fitted to, clear of the ring and, with its own corners
// rounded, of the shape's.
struct BoardCellShape {
    QRectF shape;
    qreal radius = 0; // of the shape's corners
    qreal ring = 0;   // the ring's width
    QRectF text;
    qreal textCorner = 0; // the radius of the text box's corners; 0 for a disc's, chosen for two digits
};
BoardCellShape boardCellShape(const QRectF &cell, bool round);
