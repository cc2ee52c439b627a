/*
 * Finds the largest pixel size at which a text fits a box, measured with the font's own metrics,
 * and keeps phrases together by making the spaces inside them unbreakable; fittedFont checks each
 * size it tries with textFits.
 */
#include "display/FittedText.h"

#include <QFontMetricsF>
#include <QPainterPath>

bool textFits(const QFont &font, const QString &text, const QSizeF &box, int flags, qreal corner)
{
    const QRectF area(QPointF(0, 0), box);
    // Laid out inside `area` with the wrap flags, a word that cannot break can still come out
    // wider than the box.
    const QRectF needed = QFontMetricsF(font).boundingRect(area, flags, text);
    if (needed.width() > box.width() || needed.height() > box.height())
        return false;
    if (corner <= 0)
        return true;
    QPainterPath rounded;
    rounded.addRoundedRect(area, corner, corner);
    // The whole measured rectangle must lie inside the rounded outline, so the text's corners stay
    // clear of the rounded corners.
    return rounded.contains(needed);
}

QFont fittedFont(QFont base, const QString &text, const QSizeF &box, int largest, int flags, qreal corner)
{
    // Searched by halves: a text that fits at a size fits at any smaller one.
    int fits = 1, tooLarge = std::max(largest, 1) + 1;
    // `fits` is 1 or a size found to fit, and `tooLarge` a size that does not; with `largest` 40,
    // the first size tried is (1 + 41) / 2 = 21.
    while (tooLarge - fits > 1) {
        const int middle = (fits + tooLarge) / 2;
        base.setPixelSize(middle);
        if (textFits(base, text, box, flags, corner))
            fits = middle;
        else
            tooLarge = middle;
    }
    base.setPixelSize(fits);
    return base;
}

QString keptPhrases(QString text)
{
    // Starts at 1 so that `at - 1` is always a valid index; a leading space is left as it is.
    for (qsizetype at = 1; at < text.size(); ++at)
        if (text[at] == u' ' && !QStringView(u":,;\u00b7").contains(text[at - 1]))
            text[at] = QChar::Nbsp;
    return text;
}
