/*
 * Paints one card or ticket as a grid of rounded cells under the kind's column letters. Called
 * cells are lit and winning cells picked out. showCard stores the setup, call look, card and
 * check, then refits the widget's fixed size, because the cell size depends on the look and the
 * height on whether there are letters. clear shows a blank card of the setup unmarked. Numbers are
 * drawn in their cells; words are collected during painting and drawn after the loop by the shared
 * ScreenText. Pictures come from the pictures given by setPictures. Word and picture cells give
 * their whole text as a tooltip.
 */
#include "caller/CardGrid.h"

#include "caller/GameColours.h"
#include "display/FittedText.h"
#include "sheet/SheetPainter.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {
constexpr int CellPixels = 36;
// Words need wider cells than numbers, pictures larger ones.
constexpr QSize WordCell(86, 52);
// A square picture cell; its picture is drawn 60 − 2·2 − 2·5 = 46 pixels high.
constexpr int PictureCell = 60;
constexpr int CellMargin = 2;
constexpr int TextMargin = 3;
constexpr int PictureMargin = 5;
constexpr qreal LargestWord = 18;
} // namespace

CardGrid::CardGrid(QWidget *parent) : QWidget(parent)
{
    // Sized from the default five-by-five numbers card until showCard refits it: 5 × 36 = 180
    // pixels wide.
    setFixedSize(sizeHint());
}

CardGrid::~CardGrid() = default;

void CardGrid::setPictures(std::shared_ptr<GamePictures> shown)
{
    pictures = std::move(shown);
    update();
}

void CardGrid::showCard(const GameSetup &shownSetup, const Card &shownCard, const CardCheck &shownCheck)
{
    setup = shownSetup;
    look = callLook(setup);
    card = shownCard;
    check = shownCheck;
    letters = kindOf(setup).columnLetters(setup);
    shown = true;
    // Refitted each time, because a Words card of five columns is 5 × 86 = 430 pixels wide against
    // 180 for numbers.
    setFixedSize(sizeHint());
    update();
}

void CardGrid::clear(const GameSetup &blankSetup)
{
    const Grid grid = kindOf(blankSetup).grid(blankSetup);
    // Every call 0, so each cell is drawn as a blank or the free space. shown is cleared after
    // showCard, which sets it, so the cells are painted without marks or text.
    showCard(blankSetup, Card{grid, QList<int>(grid.cellCount())}, CardCheck());
    shown = false;
}

QSize CardGrid::cellSize() const
{
    switch (look) {
    case CallLook::Words:
        return WordCell;
    case CallLook::Pictures:
        return QSize(PictureCell, PictureCell);
    case CallLook::Numbers:
        break;
    }
    return QSize(CellPixels, CellPixels);
}

int CardGrid::headerHeight() const
{
    // The letter row is CellPixels high whatever the look, and absent when the kind has no column
    // letters.
    return letters.isEmpty() ? 0 : CellPixels;
}

QRect CardGrid::cellRect(int column, int row) const
{
    const QSize size = cellSize();
    // Inset by CellMargin on each side: in a Numbers card with letters, column 1 row 0 spans x
    // 36–72, y 36–72, drawn at 38–70.
    return QRect(column * size.width(), headerHeight() + row * size.height(), size.width(), size.height())
        .adjusted(CellMargin, CellMargin, -CellMargin, -CellMargin);
}

QSize CardGrid::sizeHint() const
{
    const QSize size = cellSize();
    return QSize(card.grid.columns * size.width(), headerHeight() + card.grid.rows * size.height());
}

bool CardGrid::event(QEvent *event)
{
    // Numbers are never cut short, so only Words and Pictures cells answer. The event is taken
    // even over an empty cell, and any tooltip is hidden there.
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // An entry cut short in its cell is read whole here.
    const auto *help = static_cast<QHelpEvent *>(event);
    for (int column = 0; column < card.grid.columns; ++column) {
        for (int row = 0; row < card.grid.rows; ++row) {
            const int call = card.at(column, row);
            if (shown && call != 0 && look != CallLook::Numbers && cellRect(column, row).contains(help->pos())) {
                // Passing the cell rectangle makes the tooltip go as the pointer leaves the cell.
                QToolTip::showText(help->globalPos(), kindOf(setup).callText(setup, call), this, cellRect(column, row));
                return true;
            }
        }
    }
    QToolTip::hideText();
    return true;
}

void CardGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const GameKind &kind = kindOf(setup);
    const QSize size = cellSize();
    QFont font = this->font();
    font.setBold(true);
    // Integer sizes from CellPixels: 36 × 2 / 5 = 14 pixels for numbers and letters, and 36 / 4 =
    // 9 pixels for the smaller font.
    font.setPixelSize(CellPixels * 2 / 5);
    QFont small = font;
    small.setPixelSize(CellPixels / 4);
    const Grid &grid = card.grid;
    painter.setFont(font);
    painter.setPen(GameColours::letter);
    // Letters beyond the grid's columns are not drawn.
    for (int column = 0; column < letters.size() && column < grid.columns; ++column)
        painter.drawText(QRect(column * size.width(), 0, size.width(), headerHeight()), Qt::AlignCenter,
                         QString(letters[column]));
    // Words are gathered in two lists and drawn after the loop, one pen colour per list.
    QList<CellText::Placed> litTexts, unlitTexts;
    for (int column = 0; column < grid.columns; ++column) {
        for (int row = 0; row < grid.rows; ++row) {
            const QRect cell = cellRect(column, row);
            const CellSet bit = grid.bit(column, row);
            const int call = card.at(column, row);
            const bool free = grid.free & bit;
            // A cell's bit counts only where it holds a call or is free, so a ticket's blank is
            // never lit or winning.
            const bool winning = shown && (check.winningCells & bit) && (call != 0 || free);
            const bool called = shown && (check.marked & bit) && (call != 0 || free);
            if (call == 0 && !free) { // a ticket's blank: only its place
                painter.setPen(GameColours::unlit);
                painter.setBrush(Qt::NoBrush);
                painter.drawRoundedRect(cell, 4, 4);
                continue;
            }
            painter.setPen(Qt::NoPen);
            painter.setBrush(winning ? GameColours::winning : called ? GameColours::lit : GameColours::unlit);
            painter.drawRoundedRect(cell, 4, 4);
            // Before a card is shown, cells get their colours but no text or picture.
            if (!shown)
                continue;
            if (free) {
                painter.setPen(GameColours::litText);
                // Smaller where the language's word is longer than the cell is wide.
                const QString freeText = tr("FREE", "the free space in the centre of a card");
                painter.setFont(fittedFont(small, freeText, cell.size(), small.pixelSize(), Qt::AlignCenter, 4));
                painter.drawText(cell, Qt::AlignCenter, freeText);
                continue;
            }
            // With no picture for the call, a Pictures cell falls through to the word branch and
            // shows its text instead.
            const QImage picture = look == CallLook::Pictures && pictures
                ? pictures->picture(call, cell.height() - 2 * PictureMargin)
                : QImage();
            if (!picture.isNull()) {
                SheetPainter::paintPictureIn(
                    painter, cell.adjusted(PictureMargin, PictureMargin, -PictureMargin, -PictureMargin), picture);
            } else if (look == CallLook::Numbers) {
                painter.setPen(called ? GameColours::litText : GameColours::letter);
                painter.setFont(font);
                painter.drawText(cell, Qt::AlignCenter, kind.cellText(setup, call));
            } else {
                (called ? litTexts : unlitTexts)
                    .append({cell.adjusted(TextMargin, TextMargin, 0, 0).topLeft(), kind.cellText(setup, call)});
            }
        }
    }
    const int margin = CellMargin + TextMargin;
    // The box each word is fitted to: a Words cell of 86 × 52 less 2 × (2 + 3) on each side gives
    // 76 × 42.
    const QSize textBox = size - QSize(2 * margin, 2 * margin);
    painter.setPen(GameColours::litText);
    // LargestWord is the largest size passed to the drawing of words.
    texts.draw(painter, textBox, LargestWord, litTexts);
    painter.setPen(GameColours::letter);
    texts.draw(painter, textBox, LargestWord, unlitTexts);
}
