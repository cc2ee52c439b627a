/*
 * Compares two pictures channel by channel.
 */
#include "Images.h"

double meanDifference(const QImage &a, const QImage &b, const QRect &area)
{
    if (a.size() != b.size() || a.isNull())
        return 255;
    const QRect region = area.isEmpty() ? a.rect() : area & a.rect();
    // Converted so each scanline reads as QRgb whatever the source format; alpha is not compared.
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    double total = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(left.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(right.constScanLine(y));
        for (int x = region.left(); x <= region.right(); ++x)
            total +=
                qAbs(qRed(p[x]) - qRed(q[x])) + qAbs(qGreen(p[x]) - qGreen(q[x])) + qAbs(qBlue(p[x]) - qBlue(q[x]));
    }
    // Summed R, G and B differences over three times the pixel count: in a 2×1 area where one
    // pixel differs by 30 in red only, 30 / 6 = 5.
    return total / (3.0 * region.width() * region.height());
}
