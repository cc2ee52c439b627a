/*
 * Picks the page layout for a game's kind and paints a game's sheets page by page. paintGameSheets
 * deals the sheets in order, groups them into pages of sheetsPerPage(), places each page with
 * pagePlacement's transform and hands it to the layout, then adds the call sheet's pages. The
 * four-card layout paints the window's sheet and then the card numbers and game label through
 * paintGameMarks. Progress is reported after every page, and a false answer stops the run.
 */
#include "export/GamePages.h"

#include "cards/CheckCode.h"
#include "cards/Dealing.h"
#include "export/CardPages.h"
#include "export/TicketPages.h"
#include "sheet/SheetGeometry.h"

#include <QCoreApplication>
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
// Four cell pitches plus one cell's width; cards are square.
constexpr int CardWidth = 4 * Sheet::CellPitch + Sheet::CellSize;
constexpr int CardHeight = CardWidth;

// `text` with its baseline at `y`, its left end at `x` or, when `rightAligned`, its right end there.
void drawSmallPrint(QPainter &painter, int x, int y, const QString &text, bool rightAligned)
{
    // Right alignment subtracts the text's advance in the current font, so the font must be set
    // first.
    const int start = rightAligned ? x - painter.fontMetrics().horizontalAdvance(text) : x;
    painter.drawText(QPoint(start, y), text);
}

void paintGameMarks(QPainter &painter, const QString &code, const QByteArray &secret, int number)
{
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(SheetPainter::textFont(CardNumberPixelSize));
    for (int card = 0; card < 4; ++card) {
        const QPoint origin = Sheet::CardOrigins[card];
        // Cards on side 1 get their number right-aligned at their right edge, ending at the outer
        // corner; the others start at the left edge.
        const bool right = Sheet::cardSide(card) == 1;
        drawSmallPrint(painter, origin.x() + (right ? CardWidth : 0), origin.y() + CardHeight + CardNumberDrop,
                       printedCardNumber(secret, {number, card + 1}), right);
    }
    painter.setFont(SheetPainter::textFont(LabelPixelSize));
    drawSmallPrint(painter, Sheet::CardOrigins[3].x() + CardWidth, LabelBaseline, gamePageLabel(code, number), true);
    painter.restore();
}

} // namespace

QString gamePageLabel(const QString &code, int sheet)
{
    return QCoreApplication::translate("PrintedSheet", "Game %1 \u00b7 Sheet %2").arg(code).arg(sheet);
}

QTransform pagePlacement(const QPaintDevice &device, qreal marginMm, const QSizeF &size)
{
    // Margin in device pixels, e.g. 10 mm at 300 dpi is about 118. The smaller scale keeps the
    // content inside the margin on both axes; the leftover is split evenly to centre it.
    const qreal margin = device.logicalDpiX() * marginMm / 25.4;
    const qreal scale =
        std::min((device.width() - 2 * margin) / size.width(), (device.height() - 2 * margin) / size.height());
    QTransform placement;
    placement.translate((device.width() - size.width() * scale) / 2, (device.height() - size.height() * scale) / 2);
    placement.scale(scale, scale);
    return placement;
}

void paintGamePage(QPainter &painter, const SheetLook &look, const BingoSheet &sheet, const QString &code,
                   const QByteArray &secret, int number)
{
    SheetPainter::paintSheet(painter, look, sheet);
    paintGameMarks(painter, code, secret, number);
}

namespace {

// Four 75-ball cards on the sheet the window shows.
class FourCardSheet final : public PageLayout
{
public:
    explicit FourCardSheet(const SheetLook &look) : look(look) {}
    QSizeF contentSize() const override { return QSizeF(Sheet::Width, Sheet::Height); }
    void paintPage(QPainter &painter, const QString &code, const QByteArray &secret, const QList<QList<Card>> &sheets,
                   int firstNumber) const override
    {
        BingoSheet sheet;
        for (int card = 0; card < 4; ++card)
            sheet.cards[card] = bingoCard(sheets.front().at(card));
        paintGamePage(painter, look, sheet, code, secret, firstNumber);
    }

private:
    SheetLook look;
};

} // namespace

std::unique_ptr<PageLayout> pageLayoutFor(const GameSetup &setup, const SheetLook &look)
{
    // 75-ball numbers below four a page go to CardPages; four a page and any other kind fall
    // through to FourCardSheet.
    if (setup.kind == GameKindId::Numbers90)
        return ticketPages(setup, look);
    if (setup.kind == GameKindId::Words || setup.kind == GameKindId::Pictures
        || (setup.kind == GameKindId::Numbers75 && setup.perPage < 4))
        return std::make_unique<CardPages>(setup, look);
    return std::make_unique<FourCardSheet>(look);
}

bool paintGameSheets(QPainter &painter, QPagedPaintDevice &device, qreal marginMm, const SheetRange &sheets,
                     const PageLayout &layout, const std::function<bool(int done)> &sheetsDone)
{
    const QTransform placement = pagePlacement(device, marginMm, layout.contentSize());
    // Sheet n is the n-th the game deals, so the sheets before the first are dealt too.
    const std::unique_ptr<SheetDealer> dealer = kindOf(sheets.setup).dealer(sheets.code, sheets.setup);
    // Starting at sheet 5 deals and discards sheets 1 to 4 first.
    for (int n = 1; n < sheets.first; ++n)
        dealer->skipSheet();
    for (int done = 0; done < sheets.count;) {
        if (done > 0)
            device.newPage();
        QList<QList<Card>> page;
        // The last page can hold fewer: 5 sheets at two a page give pages of 2, 2 and 1.
        for (int i = 0; i < layout.sheetsPerPage() && done + i < sheets.count; ++i)
            page << dealer->nextSheet();
        painter.setTransform(placement);
        layout.paintPage(painter, sheets.code, sheets.secret, page, sheets.first + done);
        done += int(page.size());
        if (sheetsDone && !sheetsDone(done))
            return false;
    }
    // Call sheet pages report the full count, so progress stays at its end while they are painted.
    for (int page = 0; sheets.callSheet && page < layout.callSheetPages(); ++page) {
        device.newPage();
        painter.setTransform(placement);
        layout.paintCallSheetPage(painter, sheets.code, page);
        if (sheetsDone && !sheetsDone(sheets.count))
            return false;
    }
    return true;
}
