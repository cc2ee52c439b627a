#pragma once
// Reads a PDF back with poppler's tools, as a user's PDF viewer would see it.

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

struct PdfWord {
    QString text;
    QRectF box; // in points, origin top left of the page
};

struct PdfPage {
    QSizeF size; // in points
    QList<PdfWord> words;
};

// Every page with its words and their places (pdftotext -bbox); empty when the file cannot be read.
QList<PdfPage> readPdfWords(const QString &file);

// Where the 575 x 748 sheet lies on a page of `page` points: inside a 10 mm margin, as large as fits, centred.
QRectF expectedSheetArea(const QSizeF &page);

// The part `area` (points) of page `page` (1-based) rasterised so that it comes out `size` pixels large.
QImage rasterise(const QString &file, int page, const QRectF &area, const QSize &size);
