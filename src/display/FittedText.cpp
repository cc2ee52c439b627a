#include "display/FittedText.h"

#include <QFontMetricsF>

bool textFits(const QFont &font, const QString &text, const QSizeF &box, int flags)
{
    const QRectF needed = QFontMetricsF(font).boundingRect(QRectF(QPointF(0, 0), box), flags, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

QFont fittedFont(QFont base, const QString &text, const QSizeF &box, int largest, int flags)
{
    // Searched by halves: a text that fits at a size fits at any smaller one.
    int fits = 1, tooLarge = std::max(largest, 1) + 1;
    while (tooLarge - fits > 1) {
        const int middle = (fits + tooLarge) / 2;
        base.setPixelSize(middle);
        if (textFits(base, text, box, flags))
            fits = middle;
        else
            tooLarge = middle;
    }
    base.setPixelSize(fits);
    return base;
}
