#pragma once
// The one place that knows how each part of a sheet looks. The sheet window's controls paint themselves
// with it, and the export paints whole pages with it, so the screen, the print and the PDF never drift.

#include "cards/Dealing.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

class QPainter;
class QPoint;

struct TitleLook {
    QString text;
    int pixelSize = 40;
    bool bold = true;
    bool italic = false;
    QColor color = Qt::black;
    bool operator==(const TitleLook &) const = default;
};

// Everything on a sheet except its numbers.
struct SheetLook {
    QImage backdrop; // drawn at its own size from the top-left corner; null for none
    TitleLook title1;
    TitleLook title2;
    QImage freeSpace; // 45 x 45; null leaves the centres empty
};

namespace SheetPainter {

// The title's font at its full size, before any shrinking to fit its box.
QFont titleFont(const TitleLook &look);
// The face of the letters, the numbers and the footer, at `pixelSize` pixels.
QFont textFont(int pixelSize);

void paintBackdrop(QPainter &painter, const QImage &backdrop);
// White cells, each with a one-pixel black border inside its rectangle.
void paintCells(QPainter &painter, const QList<QRect> &cells);
void paintCell(QPainter &painter, const QRect &cell);
// Centred in `box`; a title too wide for it is drawn at the largest pixel size that fits, never larger.
void paintTitle(QPainter &painter, const QRect &box, const TitleLook &look);
void paintFreeSpace(QPainter &painter, const QPoint &topLeft, const QImage &picture);
// `picture` as large as fits `box`, proportions kept, centred; nothing for a null one.
void paintPictureIn(QPainter &painter, const QRectF &box, const QImage &picture);
// The twenty header letters, the 96 numbers of `sheet` and the footer; nothing else.
void paintLettersAndNumbers(QPainter &painter, const BingoSheet &sheet);

// The whole sheet, in sheet coordinates (575 x 748).
void paintSheet(QPainter &painter, const SheetLook &look, const BingoSheet &sheet);

} // namespace SheetPainter
