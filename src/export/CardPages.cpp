#include "export/CardPages.h"

#include "BuildInfo.h"
#include "cards/CheckCode.h"
#include "cards/EntryList.h"
#include "export/CallSheet.h"
#include "sheet/CellText.h"
#include "sheet/FontCoverage.h"
#include "sheet/PictureFolder.h"
#include "text/QuotedText.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace {

// A4 and Letter both hold these inside the 10 mm margin with a point or more to each unit.
constexpr QSizeF Portrait(538, 735);
constexpr QSizeF Landscape(735, 538);
constexpr qreal TitleHeight = 48;
constexpr qreal FooterHeight = 16;
constexpr qreal SmallPrintSize = 9;
constexpr qreal NumberHeight = 14;  // under each card
constexpr qreal Margin = 12;        // around each card of a page of one or two: where a page of two is cut
constexpr qreal Gutter = 8;         // around each card of a page of four
constexpr qreal HeaderShare = 0.55; // the letters' row, of a cell's height
// The largest text in a cell, of the cell's side: a number stands larger than a word or a picture's name.
constexpr qreal NumberShare = 0.5;
constexpr qreal WordShare = 0.3;
constexpr qreal NameShare = 0.16;
constexpr qreal PictureShare = 0.6; // of a cell's box, the picture's part when its name stands under it
// Pictures are kept this sharp: finer than most printers print a photo.
constexpr qreal PictureDotsPerUnit = 200.0 / 72;

// A card of `size` cells a side, as large as fits `area` with its letters' row and its number, centred.
CardPlace placeCard(const QRectF &area, int size, bool letters)
{
    const qreal rows = size + (letters ? HeaderShare : 0);
    const qreal cell = std::min(area.width() / size, (area.height() - NumberHeight) / rows);
    const QSizeF card(cell * size, cell * rows + NumberHeight);
    const QPointF topLeft = area.center() - QPointF(card.width(), card.height()) / 2;
    CardPlace place;
    const qreal gridTop = topLeft.y() + (letters ? cell * HeaderShare : 0);
    if (letters)
        place.header = QRectF(topLeft, QSizeF(card.width(), cell * HeaderShare));
    for (int column = 0; column < size; ++column)
        for (int row = 0; row < size; ++row)
            place.cells << QRectF(topLeft.x() + column * cell, gridTop + row * cell, cell, cell);
    place.number = QRectF(topLeft.x(), gridTop + size * cell + 2, card.width(), NumberHeight - 2);
    return place;
}

qreal cellSide(const CardPagePlan &plan)
{
    return plan.cards.first().cells.first().width();
}

// Where a cell's text or picture stands: inside its lines, with room for a letter's overhang.
QRectF cellBox(const QRectF &cell)
{
    const qreal padding = std::max(2.0, cell.width() * 0.07);
    return cell.adjusted(padding, padding, -padding, -padding);
}

QRectF pictureBox(const QRectF &box, bool named)
{
    return named ? QRectF(box.topLeft(), QSizeF(box.width(), box.height() * PictureShare)) : box;
}

QRectF nameBox(const QRectF &box)
{
    const qreal top = box.height() * PictureShare + 1;
    return box.adjusted(0, top, 0, 0);
}

// What fills the cells of `setup`'s cards of `plan`: its texts, or its pictures' names.
std::unique_ptr<CellText> cellTextsOf(const GameSetup &setup, const CardPagePlan &plan)
{
    const qreal side = cellSide(plan);
    const QRectF box = cellBox(QRectF(0, 0, side, side));
    switch (kindOf(setup).entrySource()) {
    case EntrySource::Numbers:
        return std::make_unique<CellText>(box.size(), side * NumberShare);
    case EntrySource::WordList:
        return std::make_unique<CellText>(box.size(), side * WordShare);
    case EntrySource::PictureFolder:
        break;
    }
    return std::make_unique<CellText>(nameBox(box).size(), side * NameShare);
}

// Whether the cells hold texts at all: the pictures' names only when the setup asks for them.
bool cellsHoldTexts(const GameSetup &setup)
{
    return kindOf(setup).entrySource() != EntrySource::PictureFolder || setup.pictureNames;
}

QString cardsName(int size, int perPage)
{
    //: A card size, slotted into sentences as in "They fit on 5x5 cards 4 a page."
    return QCoreApplication::translate("CardPages", "%1x%1 cards %2 a page").arg(size).arg(perPage);
}

void drawSmallPrint(QPainter &painter, const QRectF &box, Qt::Alignment side, const QString &text)
{
    painter.drawText(box, side | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
}

} // namespace

CardPagePlan cardPagePlan(const Grid &grid, bool letters, int perPage)
{
    CardPagePlan plan;
    if (perPage == 4) {
        // The classic sheet's order: the first title over the top two cards, the second over the bottom two.
        plan.size = Portrait;
        plan.backdrops << QRectF(QPointF(0, 0), plan.size);
        const qreal row = (plan.size.height() - FooterHeight - 2 * TitleHeight) / 2;
        plan.titles1 << QRectF(0, 0, plan.size.width(), TitleHeight);
        plan.titles2 << QRectF(0, TitleHeight + row, plan.size.width(), TitleHeight);
        const qreal half = plan.size.width() / 2;
        for (const qreal top : {TitleHeight, 2 * TitleHeight + row})
            for (const qreal left : {0.0, half})
                plan.cards << placeCard(QRectF(left, top, half, row).adjusted(Gutter, Gutter / 2, -Gutter, 0),
                                        grid.columns, letters);
        plan.footers << QRectF(0, plan.size.height() - FooterHeight, plan.size.width(), FooterHeight);
        return plan;
    }
    // One card on the page, or one on each half: each with both titles and the small print, so that a half
    // cut off is a whole card.
    plan.size = perPage == 2 ? Landscape : Portrait;
    const qreal width = plan.size.width() / perPage;
    for (int part = 0; part < perPage; ++part) {
        const QRectF panel(part * width, 0, width, plan.size.height());
        const QRectF inside = panel.adjusted(Margin, Margin, -Margin, -Margin);
        const QRectF footer(inside.left(), inside.bottom() - FooterHeight, inside.width(), FooterHeight);
        const QRectF title1(inside.topLeft(), QSizeF(inside.width(), TitleHeight));
        const QRectF title2(inside.left(), footer.top() - TitleHeight, inside.width(), TitleHeight);
        plan.backdrops << panel;
        plan.titles1 << title1;
        plan.titles2 << title2;
        plan.cards << placeCard(QRectF(QPointF(inside.left(), title1.bottom()), title2.topRight()), grid.columns,
                                letters);
        plan.footers << footer;
    }
    return plan;
}

CardPages::CardPages(const GameSetup &setup, const SheetLook &look)
    : setup(setup), look(look),
      plan(cardPagePlan(kindOf(setup).grid(setup), !kindOf(setup).columnLetters(setup).isEmpty(), setup.perPage)),
      pictureCells(kindOf(setup).entrySource() == EntrySource::PictureFolder), cellTexts(cellTextsOf(setup, plan)),
      letterTexts(std::make_unique<CellText>(QSizeF(cellSide(plan), cellSide(plan) * HeaderShare), cellSide(plan)))
{
    if (pictureCells)
        pictures = loadGamePictures(setup, qCeil(cellSide(plan) * PictureDotsPerUnit), &picturesProblem);
    if (kindOf(setup).entrySource() != EntrySource::Numbers)
        callSheet = std::make_unique<CallSheet>(setup, pictures, plan.size);
}

CardPages::~CardPages() = default;

QPageLayout::Orientation CardPages::orientation() const
{
    return plan.size.width() > plan.size.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void CardPages::paintPage(QPainter &painter, const QString &code, const QByteArray &secret,
                          const QList<QList<Card>> &sheets, int firstNumber) const
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QRectF &backdrop : plan.backdrops)
        if (!look.backdrop.isNull())
            painter.drawImage(backdrop, look.backdrop);
    for (const QRectF &title : plan.titles1)
        SheetPainter::paintTitle(painter, title.toRect(), look.title1);
    for (const QRectF &title : plan.titles2)
        SheetPainter::paintTitle(painter, title.toRect(), look.title2);

    const QList<Card> &cards = sheets.front();
    painter.setFont(SheetPainter::textFont(qRound(SmallPrintSize)));
    painter.setPen(Qt::black);
    for (qsizetype card = 0; card < cards.size() && card < plan.cards.size(); ++card) {
        paintCard(painter, cards[card], plan.cards[card]);
        drawSmallPrint(painter, plan.cards[card].number, Qt::AlignLeft,
                       printedCardNumber(secret, {firstNumber, int(card) + 1}));
    }
    for (const QRectF &footer : plan.footers) {
        drawSmallPrint(painter, footer, Qt::AlignLeft, QString::fromUtf8(PublisherWebAddress));
        drawSmallPrint(painter, footer, Qt::AlignRight, gamePageLabel(code, firstNumber));
    }
    painter.restore();
}

void CardPages::paintCard(QPainter &painter, const Card &card, const CardPlace &place) const
{
    const qreal side = place.cells.first().width();
    const QRectF grid = place.cells.first().united(place.cells.last());
    painter.save();
    const QString letters = kindOf(setup).columnLetters(setup);
    QList<CellText::Placed> header;
    for (qsizetype column = 0; column < letters.size(); ++column)
        header.append({place.header.topLeft() + QPointF(column * side, 0), QString(letters[column])});
    painter.setPen(Qt::black);
    letterTexts->draw(painter, header);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(grid);
    QList<CellText::Placed> texts;
    for (qsizetype cell = 0; cell < card.cells.size() && cell < place.cells.size(); ++cell) {
        const int call = card.cells[cell];
        const QRectF box = cellBox(place.cells[cell]);
        if (call == 0 && card.grid.free & (CellSet(1) << cell))
            SheetPainter::paintPictureIn(painter, box, look.freeSpace);
        if (call != 0 && pictureCells)
            SheetPainter::paintPictureIn(painter, pictureBox(box, setup.pictureNames), pictures.value(call - 1));
        if (call != 0 && cellsHoldTexts(setup))
            texts.append({pictureCells ? nameBox(box).topLeft() : box.topLeft(), kindOf(setup).cellText(setup, call)});
    }
    painter.setPen(Qt::black);
    cellTexts->draw(painter, texts);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRects(place.cells);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(grid);
    painter.restore();
}

QString CardPages::problem() const
{
    if (!picturesProblem.isEmpty())
        return picturesProblem;
    const GameKind &kind = kindOf(setup);
    const QString tooFew = tooFewEntries(kind.callCount(setup), kind.grid(setup), kind.entrySource());
    if (kind.entrySource() != EntrySource::Numbers && !tooFew.isEmpty())
        return tooFew;
    if (const QString undrawn = undrawnEntries(setup); !undrawn.isEmpty())
        return undrawn;
    QStringList unfit;
    if (cellsHoldTexts(setup))
        for (int call = 1; call <= kind.callCount(setup); ++call)
            if (!cellTexts->fits(kind.cellText(setup, call)))
                unfit << kind.cellText(setup, call);
    if (!unfit.isEmpty())
        return unfitMessage(unfit);
    if (callSheet && !callSheet->unfit().isEmpty())
        //: %1 is what the calls are: "numbers", "words" or "pictures".
        return QCoreApplication::translate(
                   "CardPages",
                   "These %1 do not fit the call sheet even at the smallest readable size (%2 pt): "
                   "%3.")
            .arg(kind.callNoun(2))
            .arg(ReadableTextSize)
            .arg(quotedList(callSheet->unfit()));
    return {};
}

// Names the entries and the cards that would hold them: the same size fewer to a page first, then smaller
// sizes, each as long as the list fills it.
QString CardPages::unfitMessage(const QStringList &unfit) const
{
    const GameKind &kind = kindOf(setup);
    QList<int> sizes = kind.gridSizes();
    std::sort(sizes.rbegin(), sizes.rend());
    sizes.removeAll(setup.gridSize);
    sizes.prepend(setup.gridSize);
    QList<int> perPage = kind.perPageChoices();
    std::sort(perPage.rbegin(), perPage.rend());
    QStringList fitting;
    for (const int size : sizes) {
        for (const int each : perPage) {
            GameSetup other = setup;
            other.gridSize = size;
            other.perPage = each;
            const Grid grid = kind.grid(other);
            if ((size == setup.gridSize && each >= setup.perPage)
                || !tooFewEntries(kind.callCount(other), grid, kind.entrySource()).isEmpty())
                continue;
            const std::unique_ptr<CellText> texts =
                cellTextsOf(other, cardPagePlan(grid, !kind.columnLetters(other).isEmpty(), each));
            if (std::all_of(unfit.begin(), unfit.end(), [&](const QString &text) { return texts->fits(text); }))
                fitting << cardsName(size, each);
        }
    }
    fitting = fitting.mid(0, 3);
    QString fits = fitting.value(0);
    for (const QString &other : fitting.mid(1))
        //: Card sizes a list fits on, as in "4x4 cards 4 a page or 5x5 cards 2 a page".
        fits = QCoreApplication::translate("CardPages", "%1 or %2").arg(fits, other);
    //: %1 is what the calls are: "numbers", "words" or "pictures"; %2 a card size ("5x5 cards 4 a page").
    const QString unfitCells =
        QCoreApplication::translate("CardPages",
                                    "These %1 do not fit their cells on %2, even at the smallest "
                                    "readable size (%3 pt): %4.")
            .arg(kind.callNoun(2), cardsName(setup.gridSize, setup.perPage));
    //: %1 is a card size ("5x5 cards 4 a page").
    const QString unfitNames =
        QCoreApplication::translate("CardPages",
                                    "These names do not fit under their pictures on %1, even at the "
                                    "smallest readable size (%2 pt): %3.")
            .arg(cardsName(setup.gridSize, setup.perPage));
    return (pictureCells ? unfitNames : unfitCells).arg(ReadableTextSize).arg(quotedList(unfit)) + u' '
        + (fitting.isEmpty() ? QCoreApplication::translate("CardPages", "No card size holds them: shorten them.")
                             : QCoreApplication::translate("CardPages", "They fit on %1.").arg(fits));
}

int CardPages::callSheetPages() const
{
    return callSheet ? callSheet->pageCount() : 0;
}

void CardPages::paintCallSheetPage(QPainter &painter, const QString &code, int page) const
{
    if (callSheet)
        callSheet->paintPage(painter, code, page);
}
