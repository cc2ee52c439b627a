/*
 * Draws a square grid of `size` cells and lets a left click cover or uncover a cell. cellRect is
 * the one geometry shared by painting, hit testing in cellAt and cellCentre. Cell bits come from
 * squareGrid(size, false). A click flips the cell's bit in `shown`, repaints and emits the new
 * set.
 */
#include "patterns/PatternGrid.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

PatternGrid::PatternGrid(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(200, 200);
    setCursor(Qt::PointingHandCursor);
}

void PatternGrid::setPattern(int cellsASide, CellSet cells)
{
    size = cellsASide;
    shown = cells;
    update();
}

QRect PatternGrid::cellRect(int column, int row) const
{
    // Square cells, as large as the widget allows, the grid centred.
    const int side = std::min(width(), height()) / std::max(size, 1);
    const QPoint origin((width() - side * size) / 2, (height() - side * size) / 2);
    return QRect(origin + QPoint(column * side, row * side), QSize(side, side));
}

int PatternGrid::cellAt(const QPoint &point) const
{
    // Scans each cell's rectangle. Points in the margins, and any point when size is 0, give -1.
    const Grid grid = squareGrid(size, false);
    for (int column = 0; column < size; ++column)
        for (int row = 0; row < size; ++row)
            if (cellRect(column, row).contains(point))
                return grid.cellAt(column, row);
    return -1;
}

QPoint PatternGrid::cellCentre(int column, int row) const
{
    return cellRect(column, row).center();
}

void PatternGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Grid grid = squareGrid(size, false);
    for (int column = 0; column < size; ++column) {
        for (int row = 0; row < size; ++row) {
            // Each cell is inset by 2 pixels, leaving a 4-pixel gap between neighbours.
            const QRect cell = cellRect(column, row).adjusted(2, 2, -2, -2);
            const bool covered = shown & grid.bit(column, row);
            painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
            painter.setBrush(covered ? palette().color(QPalette::Highlight) : palette().color(QPalette::Base));
            painter.drawRoundedRect(cell, 4, 4);
            // A mark as well as the colour, so a covered cell shows in greyscale too.
            if (covered) {
                painter.setBrush(palette().color(QPalette::HighlightedText));
                painter.setPen(Qt::NoPen);
                const int dot = cell.width() / 4;
                painter.drawEllipse(cell.center(), dot, dot);
            }
        }
    }
}

void PatternGrid::mousePressEvent(QMouseEvent *event)
{
    // Presses with other buttons and presses outside every cell are ignored. A left click on a
    // cell toggles its bit, so the same cell clicked twice ends as it began.
    const int cell = cellAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || cell < 0)
        return;
    shown ^= CellSet(1) << cell;
    update();
    emit cellsChanged(shown);
}
