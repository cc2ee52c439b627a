#pragma once
// Texts at the largest size that fits their box, measured with the font's own metrics.

#include <QFont>
#include <QRectF>
#include <QString>

// Whether `text` drawn in `font` with `flags` (alignment, Qt::TextWordWrap) stays inside a box of `box`, and
// clear of its corners when they are rounded with `corner`.
bool textFits(const QFont &font, const QString &text, const QSizeF &box, int flags, qreal corner = 0);

// `base` at the largest whole pixel size up to `largest` at which `text` fits `box` (rounded with `corner`); at
// 1 pixel when none does.
QFont fittedFont(QFont base, const QString &text, const QSizeF &box, int largest, int flags, qreal corner = 0);

// `text` with its lines broken only between phrases: after a colon, a comma, a semicolon or the dot between
// entries; the spaces inside a phrase are made unbreakable, so a phrase too long for its line shrinks the text
// instead.
QString keptPhrases(QString text);
