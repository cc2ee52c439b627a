#include "caller/CallLook.h"

#include <QPainter>

namespace {
constexpr qreal PixelsAUnit = 1.5;
} // namespace

void ScaledPictures::setPictures(const QList<QImage> &pictures)
{
    originals = pictures;
    scaled.clear();
    scaledSide = 0;
}

QImage ScaledPictures::picture(int call, int side)
{
    if (side != scaledSide) {
        scaled.clear();
        for (const QImage &original : std::as_const(originals))
            scaled << (original.isNull() ? QImage()
                                         : original.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        scaledSide = side;
    }
    return scaled.value(call - 1);
}

void ScreenText::draw(QPainter &painter, QSize box, qreal largest, const QList<CellText::Placed> &texts)
{
    if (texts.isEmpty() || box.isEmpty())
        return;
    if (!fitted || box != fittedBox || largest != fittedLargest) {
        fitted = std::make_unique<CellText>(QSizeF(box) / PixelsAUnit, largest / PixelsAUnit);
        fittedBox = box;
        fittedLargest = largest;
    }
    QList<CellText::Placed> inUnits;
    for (const CellText::Placed &placed : texts)
        inUnits.append({placed.topLeft / PixelsAUnit, placed.text});
    painter.save();
    painter.scale(PixelsAUnit, PixelsAUnit);
    fitted->draw(painter, inUnits);
    painter.restore();
}
