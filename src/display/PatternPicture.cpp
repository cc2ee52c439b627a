/*
 * Draws a pattern as a card grid of square cells. patternPictureRect fits the grid into a box, and
 * paintPatternPicture hatches free cells, fills covered ones, outlines the rest and frames the
 * whole. The widget keeps a grid and the cells patternPictureCells gives it, and paints them in
 * the light look.
 */
#include "display/PatternPicture.h"

#include <QPainter>

#include <algorithm>

QRectF patternPictureRect(const QRectF &box, const Grid &grid)
{
    // The side is the smaller fit. For example, a 90x60 box and a 9x3 grid give min(10, 20) = 10,
    // so a centred 90x30 picture.
    const qreal cell = std::min(box.width() / grid.columns, box.height() / grid.rows);
    QRectF picture(0, 0, cell * grid.columns, cell * grid.rows);
    picture.moveCenter(box.center());
    return picture;
}

void paintPatternPicture(QPainter &painter, const QRectF &box, const Grid &grid, CellSet covered,
                         const HallColours &colours)
{
    const QRectF picture = patternPictureRect(box, grid);
    const qreal cell = picture.width() / grid.columns;
    // A twelfth of a cell but at least one unit, used as both the gap and the outline's width, so
    // both scale with the cell.
    const qreal inset = std::max(1.0, cell / 12);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int column = 0; column < grid.columns; ++column) {
        for (int row = 0; row < grid.rows; ++row) {
            const QRectF place = QRectF(picture.left() + column * cell, picture.top() + row * cell, cell, cell)
                                     .adjusted(inset, inset, -inset, -inset);
            const CellSet bit = grid.bit(column, row);
            // Free is tested first, so a free cell is hatched even when the covered set includes
            // it.
            if (grid.free & bit) {
                painter.setPen(QPen(colours.calledFill, inset));
                painter.setBrush(QBrush(colours.calledFill, Qt::BDiagPattern));
            } else if (covered & bit) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(colours.calledFill);
            } else {
                painter.setPen(QPen(colours.outline, inset));
                painter.setBrush(Qt::NoBrush);
            }
            painter.drawRect(place);
        }
    }
    // The frame's pen is a sixteenth of a cell, at least one unit.
    painter.setPen(QPen(colours.text, std::max(1.0, cell / 16)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(picture);
    painter.restore();
}

PatternPicture::PatternPicture(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PatternPicture::setPattern(const Grid &shape, const Pattern &pattern)
{
    grid = shape;
    cells = patternPictureCells(pattern);
    // sizeHint depends on the grid, so layouts must ask for it again.
    updateGeometry();
    update();
}

QSize PatternPicture::sizeHint() const
{
    // Eight pixels a cell plus two for the frame, so a 5x5 grid gives 42x42. The fixed size policy
    // makes this the widget's size.
    constexpr int Cell = 8;
    return QSize(grid.columns * Cell + 2, grid.rows * Cell + 2);
}

void PatternPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPatternPicture(painter, rect(), grid, cells, hallColours(HallLook::Light));
}
