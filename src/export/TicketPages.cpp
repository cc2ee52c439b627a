/*
 * Lays out a game's pages as strips of six tickets. The constructor shapes each call's text once,
 * as glyphs and positions within a cell. paintPage moves to each strip's box in turn and paints
 * it. Each strip is painted in this order: the backdrop and titles, then three passes of filled
 * rectangles (ticket outlines black, numbered cells white, blank cells grey), then all of the
 * strip's numbers as a single glyph run, then the small print. cellRect overlaps neighbouring
 * cells by one pixel, and the rectangle passes rely on that overlap to leave one-pixel borders.
 */
#include "export/TicketPages.h"

#include "BuildInfo.h"
#include "cards/CheckCode.h"
#include "sheet/SheetGeometry.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>

namespace {

// TicketWidth is 9 * 59 + 1 = 532, so the ticket starts at (575 - 532) / 2 = 21 (integer division
// of 43).
constexpr int TicketLeft = (StripPage::Width - StripPage::TicketWidth) / 2;
constexpr int FirstTicketTop = 68;
// TicketHeight is 3 * 27 + 1 = 82, so tickets start 98 apart.
constexpr int TicketPitch = StripPage::TicketHeight + 16; // room for the ticket's number below it
// Title2Rect's bottom() is 361 + 50 - 1 = 410, so tickets 4 to 6 start at 417.
constexpr int SecondHalfTop = StripPage::Title2Rect.bottom() + 7;
constexpr int NumberPixelSize = 22;
constexpr int SmallPrintPixelSize = 11;
constexpr int TicketNumberDrop = 12; // baseline below the ticket's bottom edge
constexpr int LabelBaseline = StripPage::Height - 4;
const QColor BlankColor(224, 224, 224);

int ticketTop(int ticket)
{
    // Tickets 0 to 2 stack from the top, and 3 to 5 from below the second title. For example,
    // ticket 2 starts at 68 + 2 * 98 = 264, ends at 346, and its number's baseline (358) stays
    // above the second title at 361. Ticket 4 starts at 417 + 98 = 515.
    return (ticket < 3 ? FirstTicketTop : SecondHalfTop) + ticket % 3 * TicketPitch;
}

// A call's text as it stands in a cell: its glyphs and their places from the cell's top left corner.
struct CellText {
    QList<quint32> glyphs;
    QList<QPointF> places;
};

class TicketPages final : public PageLayout
{
public:
    TicketPages(const GameSetup &setup, const SheetLook &look)
        : kind(kindOf(setup)), look(look), strips(kind.sheetsPerPage(setup)),
          label(QCoreApplication::translate("PrintedSheet", "Game %1 \u00b7 Strip %2")),
          font(QRawFont::fromFont(SheetPainter::textFont(NumberPixelSize)))
    {
        // Each call's glyphs, centred in a cell, laid out once for every page: a page's numbers are then
        // drawn as one run of glyphs, without shaping each of them again.
        const qreal baseline = (StripPage::CellHeight + font.capHeight()) / 2;
        // Indexed by the call itself, so entry 0 stays empty; cells holding 0 are blanks and never
        // read it.
        cellTexts.resize(kind.callCount(setup) + 1);
        for (int call = 1; call <= kind.callCount(setup); ++call) {
            CellText &text = cellTexts[call];
            text.glyphs = font.glyphIndexesForString(kind.cellText(setup, call));
            const QList<QPointF> advances = font.advancesForGlyphIndexes(text.glyphs, QRawFont::KernedAdvances);
            qreal width = 0;
            for (const QPointF &advance : advances)
                width += advance.x();
            // Centres the run across the cell, and puts the cap height midway down it: the
            // baseline sits at (28 + capHeight) / 2.
            QPointF place((StripPage::CellWidth - width) / 2, baseline);
            for (const QPointF &advance : advances) {
                text.places << place;
                place.rx() += advance.x();
            }
        }
    }

    // Two strips side by side make a box of 1150 by 748.
    QSizeF contentSize() const override { return QSizeF(strips * StripPage::Width, StripPage::Height); }
    QPageLayout::Orientation orientation() const override
    {
        return strips > 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    }
    int sheetsPerPage() const override { return strips; }

    void paintPage(QPainter &painter, const QString &code, const QByteArray &secret, const QList<QList<Card>> &sheets,
                   int firstNumber) const override
    {
        // Strip i gets the number firstNumber + i. save() and restore() undo each strip's
        // translation and its clip, so the next strip starts from the page's origin.
        for (qsizetype i = 0; i < sheets.size(); ++i) {
            painter.save();
            painter.translate(i * StripPage::Width, 0);
            paintStrip(painter, code, secret, sheets[i], firstNumber + int(i));
            painter.restore();
        }
    }

private:
    void paintStrip(QPainter &painter, const QString &code, const QByteArray &secret, const QList<Card> &tickets,
                    int number) const
    {
        // Keeps the backdrop and titles inside this strip's 575 by 748 box when two strips share a
        // page.
        painter.setClipRect(QRect(0, 0, StripPage::Width, StripPage::Height));
        SheetPainter::paintBackdrop(painter, look.backdrop);
        SheetPainter::paintTitle(painter, StripPage::Title1Rect, look.title1);
        SheetPainter::paintTitle(painter, StripPage::Title2Rect, look.title2);

        // Each ticket black, then each cell's inside white, or grey for a blank: neighbouring cells share
        // their one-pixel border.
        QList<QRect> outlines, numbered, blanks;
        QList<quint32> glyphs;
        QList<QPointF> places;
        for (qsizetype ticket = 0; ticket < tickets.size(); ++ticket) {
            const Card &card = tickets[ticket];
            // The outline spans from the first cell's top left to the last cell's bottom right, so
            // it covers the whole ticket, shared borders included.
            outlines << QRect(
                StripPage::cellRect(int(ticket), 0, 0).topLeft(),
                StripPage::cellRect(int(ticket), card.grid.columns - 1, card.grid.rows - 1).bottomRight());
            for (int column = 0; column < card.grid.columns; ++column)
                for (int row = 0; row < card.grid.rows; ++row) {
                    const QRect cell = StripPage::cellRect(int(ticket), column, row);
                    const int call = card.at(column, row);
                    (call ? numbered : blanks) << cell.adjusted(1, 1, -1, -1);
                    if (!call)
                        continue;
                    // Each glyph's position is moved by the cell's top left corner, so the whole
                    // strip's numbers form one run in strip coordinates.
                    glyphs << cellTexts[call].glyphs;
                    for (const QPointF &place : cellTexts[call].places)
                        places << cell.topLeft() + place;
                }
        }
        painter.setPen(Qt::NoPen);
        // The order matters: the black outlines go first, and the white and grey fills then cover
        // all but the borders.
        for (const auto &[rects, colour] : {std::pair{&outlines, QColor(Qt::black)},
                                            std::pair{&numbered, QColor(Qt::white)}, std::pair{&blanks, BlankColor}}) {
            painter.setBrush(colour);
            painter.drawRects(*rects);
        }
        QGlyphRun numbers;
        numbers.setRawFont(font);
        numbers.setGlyphIndexes(glyphs);
        numbers.setPositions(places);
        painter.setPen(Qt::black);
        // The origin is used because every position is already in strip coordinates.
        painter.drawGlyphRun(QPointF(), numbers);

        painter.setFont(SheetPainter::textFont(SmallPrintPixelSize));
        // Each ticket's number is printed 12 below the ticket's bottom edge, at its left edge. It
        // is made from the strip's number and the ticket's place, 1 to 6.
        for (qsizetype ticket = 0; ticket < tickets.size(); ++ticket)
            painter.drawText(QPoint(TicketLeft, ticketTop(int(ticket)) + StripPage::TicketHeight + TicketNumberDrop),
                             printedCardNumber(secret, {number, int(ticket) + 1}));
        const QString game = label.arg(code).arg(number);
        // Subtracting the label's width right-aligns it to the ticket's right edge.
        painter.drawText(
            QPointF(TicketLeft + StripPage::TicketWidth - painter.fontMetrics().horizontalAdvance(game), LabelBaseline),
            game);
        painter.setFont(SheetPainter::textFont(Sheet::FooterPixelSize));
        painter.drawText(Sheet::FooterBaseline, QString::fromUtf8(PublisherWebAddress));
    }

    const GameKind &kind;
    SheetLook look;
    int strips;
    QString label;             // "Game %1 · Strip %2"
    QRawFont font;             // the numbers'
    QList<CellText> cellTexts; // by call
};

} // namespace

QRect StripPage::cellRect(int ticket, int column, int row)
{
    // Cells step by 59 across and 27 down, so neighbours overlap by one pixel. For ticket 0,
    // column 8, row 2, the cell starts at (21 + 472, 68 + 54) = (493, 122). Its right pixel is
    // 552, the ticket's last column (21 + 532 - 1).
    return QRect(TicketLeft + column * (CellWidth - 1), ticketTop(ticket) + row * (CellHeight - 1), CellWidth,
                 CellHeight);
}

std::unique_ptr<PageLayout> ticketPages(const GameSetup &setup, const SheetLook &look)
{
    return std::make_unique<TicketPages>(setup, look);
}
