#include "export/GamePages.h"

#include "game/GameSheets.h"
#include "sheet/SheetGeometry.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

// Small print in the strips nothing else uses: the card numbers in the gap below each card, above the
// middle title's letters and beside the footer; the game's label at the footer's height, right-aligned.
constexpr int CardNumberPixelSize = 11;
constexpr int CardNumberDrop = 11; // baseline below the card's bottom edge
constexpr int LabelPixelSize = 11;
constexpr int LabelRight = Sheet::CardOrigins[3].x() + 4 * Sheet::CellPitch + Sheet::CellSize;

QFont smallPrint(int pixelSize)
{
    QFont font = SheetPainter::footerFont();
    font.setPixelSize(pixelSize);
    return font;
}

void paintGameMarks(QPainter &painter, const QString &code, int number)
{
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(smallPrint(CardNumberPixelSize));
    for (int card = 0; card < 4; ++card) {
        const QPoint corner = Sheet::CardOrigins[card] + QPoint(0, 4 * Sheet::CellPitch + Sheet::CellSize);
        painter.drawText(corner + QPoint(0, CardNumberDrop), cardNumberText({number, card + 1}));
    }
    painter.setFont(smallPrint(LabelPixelSize));
    const QString label = gamePageLabel(code, number);
    const int width = painter.fontMetrics().horizontalAdvance(label);
    painter.drawText(QPoint(LabelRight - width, Sheet::FooterBaseline.y()), label);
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
    const qreal scale = std::min((device.width() - 2 * margin) / Sheet::Width,
                                 (device.height() - 2 * margin) / Sheet::Height);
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
                     const GameSheets &sheets, const SheetLook &look, const std::function<bool(int done)> &pageDone)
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
