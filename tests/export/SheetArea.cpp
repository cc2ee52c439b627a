/*
 * One scale for both sides keeps the content's shape; expectedSheetArea only supplies the sheet's
 * fixed size.
 */
#include "SheetArea.h"

#include <algorithm>

QRectF expectedContentArea(const QSizeF &page, const QSizeF &content)
{
    const qreal margin = 10 / 25.4 * 72;
    const QSizeF room = page - QSizeF(2 * margin, 2 * margin);
    // On a 595 x 842 page the width ratio, about 0.936, beats 1.05, so the sheet sits 42.5 points
    // below the top margin.
    const qreal scale = std::min(room.width() / content.width(), room.height() / content.height());
    const QSizeF placed = content * scale;
    return QRectF(QPointF(margin + (room.width() - placed.width()) / 2, margin + (room.height() - placed.height()) / 2),
                  placed);
}

QRectF expectedSheetArea(const QSizeF &page)
{
    return expectedContentArea(page, QSizeF(575, 748));
}
