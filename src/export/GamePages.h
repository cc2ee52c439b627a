#pragma once
// A game's sheets as pages: the one painting that both the export and "Print Sheets..." use, so the PDF and
// the printer get the same vector pages.

#include "sheet/SheetPainter.h"

#include <QString>
#include <QTransform>

#include <functional>

class QPagedPaintDevice;

// Sheets first .. first + count - 1 of the game `code`.
struct SheetRange {
    QString code;
    int first = 1;
    int count = 10;
    int last() const { return first + count - 1; }
};

// "Game ABC234 · Sheet 12".
QString gamePageLabel(const QString &code, int sheet);

// Sheet coordinates onto `device`: inside a margin of `marginMm`, as large as fits, proportions kept, centred.
QTransform sheetPlacement(const QPaintDevice &device, qreal marginMm);

// Sheet `number` of the game, in sheet coordinates: the sheet, its game and sheet number, and each card's
// number near its bottom left corner.
void paintGamePage(QPainter &painter, const SheetLook &look, const BingoSheet &sheet, const QString &code, int number);

// Deals the game's sheets and paints them one page each onto `device`, which `painter` is painting on.
// `pageDone` is told each finished page and may return false to stop; then false is returned.
bool paintGameSheets(QPainter &painter, QPagedPaintDevice &device, const QTransform &placement,
                     const SheetRange &sheets, const SheetLook &look, const std::function<bool(int done)> &pageDone);
