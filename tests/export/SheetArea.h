#pragma once

#include <QRectF>
#include <QSizeF>

// Where the 575 x 748 sheet lies on an exported page of `page` points: inside a 10 mm margin, as large as
// fits, centred.
QRectF expectedSheetArea(const QSizeF &page);
