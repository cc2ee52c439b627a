#pragma once
// Texts at the largest size that fits their box, measured with the font's own metrics.

#include <QFont>
#include <QRectF>
#include <QString>

// Whether `text` drawn in `font` with `flags` (alignment, Qt::TextWordWrap) stays inside a box of `box`.
bool textFits(const QFont &font, const QString &text, const QSizeF &box, int flags);

// `base` at the largest whole pixel size up to `largest` at which `text` fits `box`; at 1 pixel when none does.
QFont fittedFont(QFont base, const QString &text, const QSizeF &box, int largest, int flags);
