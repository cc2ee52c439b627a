#include "SheetArea.h"

#include <algorithm>

QRectF expectedSheetArea(const QSizeF &page)
{
    const qreal margin = 10 / 25.4 * 72;
    const QSizeF room = page - QSizeF(2 * margin, 2 * margin);
    const qreal scale = std::min(room.width() / 575, room.height() / 748);
    const QSizeF sheet(575 * scale, 748 * scale);
    return QRectF(QPointF(margin + (room.width() - sheet.width()) / 2, margin + (room.height() - sheet.height()) / 2),
                  sheet);
}
