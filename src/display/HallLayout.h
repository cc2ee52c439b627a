#pragma once
// Where everything stands on the hall display, computed from the window's size alone so it scales from a
// 1280x720 projector to a 3840x2160 television: the game's code and the count on top; on the left the latest
// call (over a third of the height), its name under a picture, the calls before it and the card being
// checked; on the right the board, and under it the pattern's name and picture.

#include <QList>
#include <QRect>
#include <QSize>

struct HallLayout {
    QRect code;
    QRect count;
    QRect latest;
    QRect caption; // the latest picture's name; empty when the latest call is no picture
    QRect previous;
    QRect check;
    QRect board;
    QRect patternName;
    QRect patternPicture;

    // Every part, for checks that none overlaps another or leaves the window.
    QList<QRect> parts() const;
};

// `boardShape` is the board's columns and rows; with `squareCells` the board is only as tall as its cells need,
// and the pattern moves up under it.
HallLayout hallLayout(const QSize &window, bool captioned, const QSize &boardShape, bool squareCells);

// The board's cells in `area`: `rows` rows of `columns`, square and centred when `square`, else filling it.
QList<QRectF> boardCells(const QRect &area, int columns, int rows, bool square);
