#pragma once
// Reads printed PDF files back with poppler's command-line tools.

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

struct PdfWord {
    QString text;
    QRectF box; // in points, origin at the page's top-left corner
};

namespace Pdf {

// -1 when the file cannot be read.
int pageCount(const QString &file);
// The size of page `page` (from 1), in points.
QSizeF pageSize(const QString &file, int page);
QString text(const QString &file, int page);
QList<PdfWord> words(const QString &file, int page);
// The names of the fonts the file uses, one a line.
QString fonts(const QString &file);
// Page `page` as an image at `dpi`.
QImage render(const QString &file, int page, int dpi);

} // namespace Pdf

// Mean absolute difference of the colour channels, 0 to 255; the images must be the same size.
double meanDifference(const QImage &a, const QImage &b);
