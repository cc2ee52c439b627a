#include "display/HallLayout.h"

#include <algorithm>
#include <cmath>

namespace {

int share(int length, double part)
{
    return int(std::lround(length * part));
}

} // namespace

QList<QRect> HallLayout::parts() const
{
    QList<QRect> all{code, count, latest, previous, check, board, patternName, patternPicture};
    if (!caption.isEmpty())
        all << caption;
    return all;
}

HallLayout hallLayout(const QSize &window, bool captioned, const QSize &boardShape, bool squareCells)
{
    const int width = window.width();
    const int height = window.height();
    const int margin = std::max(4, share(height, 1.0 / 40));
    const int gap = std::max(2, margin / 2);
    const int inner = width - 2 * margin;
    const int bottom = height - margin; // one past the last row

    HallLayout layout;
    const int header = share(height, 0.08);
    layout.code = QRect(margin, margin, inner / 2 - gap, header);
    layout.count = QRect(margin + inner / 2 + gap, margin, inner - inner / 2 - gap, header);

    const int top = margin + header + gap;
    const int left = share(width, 0.36);
    const int latest = share(height, captioned ? 0.36 : 0.42);
    layout.latest = QRect(margin, top, left, latest);
    int y = top + latest + gap;
    if (captioned) {
        layout.caption = QRect(margin, y, left, share(height, 0.06));
        y += layout.caption.height() + gap;
    }
    layout.previous = QRect(margin, y, left, share(height, 0.08));
    y += layout.previous.height() + gap;
    layout.check = QRect(margin, y, left, std::max(1, bottom - y));

    const int x = margin + left + 2 * margin;
    const int right = width - margin - x;
    int boardHeight = std::max(1, bottom - share(height, 0.24) - gap - top);
    if (squareCells && boardShape.width() > 0 && boardShape.height() > 0) {
        const int cell = std::min(right / boardShape.width(), boardHeight / boardShape.height());
        boardHeight = std::max(1, cell * boardShape.height());
    }
    layout.board = QRect(x, top, right, boardHeight);
    const int pattern = std::min(bottom - (top + boardHeight + gap), share(height, 0.36));
    const int nameWidth = right / 2 - gap;
    layout.patternName = QRect(x, bottom - pattern, nameWidth, pattern);
    layout.patternPicture = QRect(x + nameWidth + 2 * gap, bottom - pattern, right - nameWidth - 2 * gap, pattern);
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
