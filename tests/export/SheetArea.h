#pragma once

#include <QRectF>
#include <QSizeF>

// Where a page's content of `content` units lies on an exported page of `page` points: inside a 10 mm margin,
// as large as fits, centred.
QRectF expectedContentArea(const QSizeF &page, const QSizeF &content);
// The same for the 575 x 748 sheet.
QRectF expectedSheetArea(const QSizeF &page);
