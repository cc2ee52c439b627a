#pragma once
// Reads PDF files back with poppler's command-line tools, as a user's PDF viewer would see them.

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

struct PdfWord {
    QString text;
    QRectF box; // in points, origin at the page's top-left corner
};

struct PdfPage {
    QSizeF size; // in points
    QList<PdfWord> words;
};

namespace Pdf {

// -1 when the file cannot be read.
int pageCount(const QString &file);
// The size of page `page` (from 1), in points.
QSizeF pageSize(const QString &file, int page);
QString text(const QString &file, int page);
QList<PdfWord> words(const QString &file, int page);
// Every page with its words and their places; empty when the file cannot be read.
QList<PdfPage> pages(const QString &file);
// The names of the fonts the file uses, one a line.
QString fonts(const QString &file);
// Page `page` as an image at `dpi`.
QImage render(const QString &file, int page, int dpi);
// The part `area` (points) of page `page` rasterised so that it comes out `size` pixels large (stretched
// when its sides are not in the same proportion). Only that part is drawn: quick even for a fine picture.
// `fineness` times finer first, then scaled down smoothly: pictures drawn at about their own size need more.
QImage rasterise(const QString &file, int page, const QRectF &area, const QSize &size, int fineness = 4);

} // namespace Pdf
