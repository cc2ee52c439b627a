#include "display/HallLayout.h"

#include <algorithm>
#include <cmath>

namespace {

int share(int length, double part)
{
    return int(std::lround(length * part));
}

// The lengths every part is measured in.
struct Frame {
    int width = 0;
    int height = 0;
    int margin = 0;
    int gap = 0;
    int header = 0;
    int bottom = 0; // one past the last row
    int inner = 0;  // the width inside the margins
    int caption = 0;
    int previous = 0;
    QSize join; // the join code in the corner, with the address under it; empty when it is not there
};

// The latest call in `area`, and its caption under it.
void placeLatest(HallLayout &layout, const QRect &area, const Frame &frame, bool captioned)
{
    if (!captioned) {
        layout.latest = area;
        return;
    }
    layout.latest = area.adjusted(0, 0, 0, -(frame.caption + frame.gap));
    layout.caption = QRect(area.left(), layout.latest.bottom() + 1 + frame.gap, area.width(), frame.caption);
}

// The board beside a column holding everything else: the column's parts from the top down, the pattern at its
// bottom.
void layBeside(HallLayout &layout, const Frame &frame, const QRect &board, bool captioned)
{
    const int width = board.left() - 3 * frame.margin;
    const int left = frame.margin;
    const int codeWidth = share(width, 0.4);
    layout.code = QRect(left, frame.margin, codeWidth - frame.gap, frame.header);
    layout.count = QRect(left + codeWidth + frame.gap, frame.margin, width - codeWidth - frame.gap, frame.header);
    int y = frame.margin + frame.header + frame.gap;
    const int latest = share(frame.height, 0.40) + (captioned ? frame.caption + frame.gap : 0);
    placeLatest(layout, QRect(left, y, width, latest), frame, captioned);
    y += latest + frame.gap;
    layout.previous = QRect(left, y, width, frame.previous);
    y += frame.previous + frame.gap;
    const int pattern = share(frame.height, 0.18);
    layout.check = QRect(left, y, width, std::max(1, frame.bottom - pattern - frame.gap - y));
    const int nameWidth = width / 2 - frame.gap;
    layout.patternName = QRect(left, frame.bottom - pattern, nameWidth, pattern);
    layout.patternPicture =
        QRect(left + nameWidth + 2 * frame.gap, frame.bottom - pattern, width - nameWidth - 2 * frame.gap, pattern);
    layout.board = board;
}

// The board across the width under the code and the count; under it the latest call, the calls before it over
// the check, and the pattern's name over its picture.
void layAcross(HallLayout &layout, const Frame &frame, const QRect &board, bool captioned)
{
    layout.code = QRect(frame.margin, frame.margin, frame.inner / 2 - frame.gap, frame.header);
    layout.count = QRect(frame.margin + frame.inner / 2 + frame.gap, frame.margin,
                         frame.inner - frame.inner / 2 - frame.gap, frame.header);
    layout.board = board;
    const int top = board.bottom() + 1 + frame.gap;
    const int band = frame.bottom - top;
    const int latestWidth = share(frame.inner, 0.36);
    placeLatest(layout, QRect(frame.margin, top, latestWidth, band), frame, captioned);
    const int patternWidth = std::min(band, share(frame.inner, 0.22));
    const int right = frame.margin + frame.inner - (frame.join.isEmpty() ? 0 : frame.join.width() + frame.margin);
    if (!frame.join.isEmpty())
        layout.join = QRect(QPoint(frame.margin + frame.inner - frame.join.width(), frame.bottom - frame.join.height()),
                            frame.join);
    const int patternX = right - patternWidth;
    const int name = share(band, 0.3);
    layout.patternName = QRect(patternX, top, patternWidth, name);
    layout.patternPicture = QRect(patternX, top + name + frame.gap, patternWidth, band - name - frame.gap);
    const int middleX = frame.margin + latestWidth + 2 * frame.margin;
    const int middleWidth = patternX - 2 * frame.margin - middleX;
    layout.previous = QRect(middleX, top, middleWidth, frame.previous);
    layout.check = QRect(middleX, top + frame.previous + frame.gap, middleWidth, band - frame.previous - frame.gap);
}

} // namespace

QList<QRect> HallLayout::parts() const
{
    QList<QRect> all{code, count, latest, previous, check, board, patternName, patternPicture};
    if (!caption.isEmpty())
        all << caption;
    if (!join.isEmpty())
        all << join;
    return all;
}

HallLayout hallLayout(const QSize &window, bool captioned, const QSize &boardShape, bool squareCells, bool joinCorner)
{
    Frame frame;
    frame.width = window.width();
    frame.height = window.height();
    frame.margin = std::max(4, share(frame.height, 1.0 / 40));
    frame.gap = std::max(2, frame.margin / 2);
    frame.header = share(frame.height, 0.08);
    frame.bottom = frame.height - frame.margin;
    frame.inner = frame.width - 2 * frame.margin;
    frame.caption = share(frame.height, 0.08);
    frame.previous = share(frame.height, 0.08);
    if (joinCorner) { // large enough for a phone to read across a room, small enough to leave the calls their room
        const int side = share(frame.height, 0.2);
        frame.join = QSize(side, share(side, 1.2));
    }
    const int columns = std::max(1, boardShape.width());
    const int rows = std::max(1, boardShape.height());

    // Beside the column, the board stands from the window's top to its bottom.
    const int column = share(frame.width, squareCells ? 0.28 : 0.32);
    const int besideWidth = frame.inner - column - 2 * frame.margin;
    // Beside the column, the join code stands under the board.
    const int besideHeight = frame.bottom - frame.margin - (frame.join.isEmpty() ? 0 : frame.join.height() + frame.gap);
    const auto joinBesideBoard = [&](HallLayout &layout) {
        if (!frame.join.isEmpty())
            layout.join =
                QRect(QPoint(frame.width - frame.margin - frame.join.width(), frame.bottom - frame.join.height()),
                      frame.join);
    };
    HallLayout layout;
    if (!squareCells) {
        layBeside(layout, frame,
                  QRect(frame.width - frame.margin - besideWidth, frame.margin, besideWidth, besideHeight), captioned);
        joinBesideBoard(layout);
        return layout;
    }
    const int besideCell = std::max(1, std::min(besideWidth / columns, besideHeight / rows));
    // Across, it leaves the latest call a third of the height.
    const int acrossTop = frame.margin + frame.header + frame.gap;
    const int band = share(frame.height, 1.0 / 3) + (captioned ? frame.caption + frame.gap : 0);
    const int acrossCell =
        std::max(1, std::min(frame.inner / columns, (frame.bottom - band - frame.gap - acrossTop) / rows));
    if (acrossCell > besideCell) {
        const QSize size(acrossCell * columns, acrossCell * rows);
        layAcross(layout, frame, QRect(QPoint(frame.margin + (frame.inner - size.width()) / 2, acrossTop), size),
                  captioned);
    } else {
        const QSize size(besideCell * columns, besideCell * rows);
        layBeside(
            layout, frame,
            QRect(QPoint(frame.width - frame.margin - size.width(), frame.margin + (besideHeight - size.height()) / 2),
                  size),
            captioned);
        joinBesideBoard(layout);
    }
    return layout;
}

QList<QRectF> boardCells(const QRect &area, int columns, int rows, bool square)
{
    QList<QRectF> cells;
    if (columns <= 0 || rows <= 0)
        return cells;
    qreal cellWidth = qreal(area.width()) / columns;
    qreal cellHeight = qreal(area.height()) / rows;
    if (square)
        cellWidth = cellHeight = std::min(cellWidth, cellHeight);
    const qreal left = area.left() + (area.width() - cellWidth * columns) / 2;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            cells << QRectF(left + column * cellWidth, area.top() + row * cellHeight, cellWidth, cellHeight);
    return cells;
}

BoardCellShape boardCellShape(const QRectF &cell, bool round)
{
    const qreal side = std::min(cell.width(), cell.height());
    const qreal gap = std::max(1.0, side / 24);
    BoardCellShape drawn;
    drawn.shape = cell.adjusted(gap, gap, -gap, -gap);
    const qreal shortest = std::min(drawn.shape.width(), drawn.shape.height());
    if (round) {
        drawn.radius = shortest / 2;
        drawn.ring = std::max(2.0, drawn.radius * 0.12);
        // Two digits at this height stay clear of the ring: their ink reaches 0.85 of the radius.
        drawn.text = QRectF(0, 0, drawn.radius * 1.6, drawn.radius * 1.3);
        drawn.text.moveCenter(drawn.shape.center());
        return drawn;
    }
    drawn.radius = shortest / 4;
    drawn.ring = std::max(2.0, shortest * 0.03);
    const qreal inset = drawn.ring + std::max(1.0, shortest / 48);
    drawn.text = drawn.shape.adjusted(inset, inset, -inset, -inset);
    drawn.textCorner = std::max(0.0, drawn.radius - inset);
    return drawn;
}
