#include "export/GamePages.h"

#include "cards/GameDealer.h"
#include "sheet/SheetGeometry.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

// Small print in the strips nothing else uses: each card's number below its outer bottom corner (above the
// middle title's capitals, beside the footer), and the game's label at the sheet's bottom right, below
// the last card's number.
constexpr int CardNumberPixelSize = 11;
constexpr int CardNumberDrop = 12; // baseline below the card's bottom edge
constexpr int LabelPixelSize = 11;
constexpr int LabelBaseline = Sheet::Height - 4;
constexpr int CardWidth = 4 * Sheet::CellPitch + Sheet::CellSize;
constexpr int CardHeight = CardWidth;

// `text` with its baseline at `y`, its left end at `x` or, when `rightAligned`, its right end there.
void drawSmallPrint(QPainter &painter, int x, int y, const QString &text, bool rightAligned)
{
    const int start = rightAligned ? x - painter.fontMetrics().horizontalAdvance(text) : x;
    painter.drawText(QPoint(start, y), text);
}

void paintGameMarks(QPainter &painter, const QString &code, int number)
{
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(SheetPainter::textFont(CardNumberPixelSize));
    for (int card = 0; card < 4; ++card) {
        const QPoint origin = Sheet::CardOrigins[card];
        const bool right = Sheet::cardSide(card) == 1;
        drawSmallPrint(painter, origin.x() + (right ? CardWidth : 0), origin.y() + CardHeight + CardNumberDrop,
                       cardNumberText({number, card + 1}), right);
    }
    painter.setFont(SheetPainter::textFont(LabelPixelSize));
    drawSmallPrint(painter, Sheet::CardOrigins[3].x() + CardWidth, LabelBaseline, gamePageLabel(code, number), true);
    painter.restore();
}

} // namespace

QString gamePageLabel(const QString &code, int sheet)
{
    return QStringLiteral("Game %1 \u00b7 Sheet %2").arg(code).arg(sheet);
}

QTransform sheetPlacement(const QPaintDevice &device, qreal marginMm)
{
    const qreal margin = device.logicalDpiX() * marginMm / 25.4;
    const qreal scale =
        std::min((device.width() - 2 * margin) / Sheet::Width, (device.height() - 2 * margin) / Sheet::Height);
    QTransform placement;
    placement.translate((device.width() - Sheet::Width * scale) / 2, (device.height() - Sheet::Height * scale) / 2);
    placement.scale(scale, scale);
    return placement;
}

void paintGamePage(QPainter &painter, const SheetLook &look, const BingoSheet &sheet, const QString &code, int number)
{
    SheetPainter::paintSheet(painter, look, sheet);
    paintGameMarks(painter, code, number);
}

bool paintGameSheets(QPainter &painter, QPagedPaintDevice &device, const QTransform &placement,
                     const SheetRange &sheets, const SheetLook &look, const std::function<bool(int done)> &pageDone)
{
    // Sheet n is the n-th the game deals, so the sheets before the first are dealt too.
    GameDealer dealer(sheets.code);
    for (int n = 1; n < sheets.first; ++n)
        dealer.nextSheet();
    for (int done = 1; done <= sheets.count; ++done) {
        if (done > 1)
            device.newPage();
        painter.setTransform(placement);
        paintGamePage(painter, look, dealer.nextSheet(), sheets.code, sheets.first + done - 1);
        if (pageDone && !pageDone(done))
            return false;
    }
    return true;
}
