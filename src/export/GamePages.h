#pragma once
// A game's sheets as pages: the one painting that both the export and "Print Sheets..." use, so the PDF and
// the printer get the same vector pages. How the sheets of a kind of game stand on a page is its PageLayout.

#include "cards/GameKind.h"
#include "cards/SheetRange.h"
#include "sheet/SheetPainter.h"

#include <QPageLayout>
#include <QString>
#include <QTransform>

#include <functional>
#include <memory>

class QPagedPaintDevice;

// How a game's sheets stand on printed pages.
class PageLayout
{
public:
    virtual ~PageLayout() = default;
    // A page's content in its own units, placed on the paper as large as fits inside the margin.
    virtual QSizeF contentSize() const = 0;
    virtual QPageLayout::Orientation orientation() const { return QPageLayout::Portrait; }
    // Sheets (of cards, or strips of tickets) on one page.
    virtual int sheetsPerPage() const { return 1; }
    // One page: `sheets`, the first of them numbered `firstNumber`, in content units, each card's number with
    // its check code from the game's `secret` (see printedCardNumber()).
    virtual void paintPage(QPainter &painter, const QString &code, const QByteArray &secret,
                           const QList<QList<Card>> &sheets, int firstNumber) const = 0;
    // Why the pages cannot be made, for the user (an entry too long for its cell, a picture gone since the game
    // was made); empty when they can. Asked before anything is written.
    virtual QString problem() const { return {}; }
    // The pages after the sheets that a game is called from without a computer: its call sheet, or none.
    virtual int callSheetPages() const { return 0; }
    virtual void paintCallSheetPage(QPainter &, const QString &, int) const {}
};

// The layout of the game's pages with the sheet's look (titles, colours, background, free-space picture).
std::unique_ptr<PageLayout> pageLayoutFor(const GameSetup &setup, const SheetLook &look);

// "Game ABC234 · Sheet 12".
QString gamePageLabel(const QString &code, int sheet);

// Content of `size` onto `device`: inside a margin of `marginMm`, as large as fits, proportions kept, centred.
QTransform pagePlacement(const QPaintDevice &device, qreal marginMm, const QSizeF &size);

// Sheet `number` of a game of four 75-ball cards a page, in sheet coordinates: the sheet, its game and sheet
// number, and each card's number and check code near its bottom outer corner.
void paintGamePage(QPainter &painter, const SheetLook &look, const BingoSheet &sheet, const QString &code,
                   const QByteArray &secret, int number);

// Deals the game's sheets and paints them onto `device`, which `painter` is painting on, `layout`'s pages
// placed inside a margin of `marginMm`, the call sheet's pages after them when `sheets` asks for it. `sheetsDone` is told the sheets finished after each page and may
// return false to stop; then false is returned.
bool paintGameSheets(QPainter &painter, QPagedPaintDevice &device, qreal marginMm, const SheetRange &sheets,
                     const PageLayout &layout, const std::function<bool(int done)> &sheetsDone);
