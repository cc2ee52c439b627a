/*
 * Draws every call of the game as a grid of cells and lights the called ones. setGame takes the
 * rows from the game kind and builds an index from each call to its column and row. setCalls
 * replaces the called list. cellSize shares the widget's width and height among the columns and
 * rows, and callRect, callAt, the tooltip and paintEvent all derive positions from it. Numbers are
 * discs with their text, a picture game draws each call's picture when there is one, and every
 * other text is collected and handed to ScreenText in two batches, one for each colour.
 */
#include "caller/CallBoard.h"

#include "caller/GameColours.h"
#include "sheet/SheetPainter.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {
// Pixels between neighbouring cells: callRect takes Gap / 2 off each side, so two cells side by
// side stand Gap apart.
constexpr int Gap = 4;
// Words are wider than they are tall: their cells too.
constexpr QSize WordCell(90, 40);
// Used by minimumSizeHint for word games, as WordCell is by sizeHint.
constexpr QSize SmallestWordCell(64, 30);
// Caps boardSize, so a long word list does not ask for a board larger than this.
constexpr QSize LargestBoard(1100, 640);
// A picture not called yet stands faded.
constexpr qreal FadedPicture = 0.35;
} // namespace

CallBoard::CallBoard(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A default setup fills rows, look and places before the first paint or size hint.
    setGame(GameSetup());
}

CallBoard::~CallBoard() = default;

void CallBoard::setGame(const GameSetup &game, std::shared_ptr<GamePictures> shownPictures)
{
    setup = game;
    look = callLook(setup);
    rows = kindOf(setup).board(setup);
    places.clear();
    for (qsizetype row = 0; row < rows.size(); ++row) {
        for (qsizetype column = 0; column < rows[row].calls.size(); ++column) {
            const int call = rows[row].calls[column];
            // places grows to the largest call seen, and the new slots stay at (-1, -1); a largest
            // call of 75 gives 76 entries.
            if (call >= places.size())
                places.resize(call + 1, QPoint(-1, -1));
            places[call] = QPoint(int(column), int(row));
        }
    }
    pictures = std::move(shownPictures);
    updateGeometry();
    update();
}

void CallBoard::setCalls(const QList<int> &called)
{
    calls = called;
    // calls is kept alongside the set because paintEvent needs its last entry for the latest
    // colour.
    calledSet = CalledSet(calls);
    update();
}

int CallBoard::labelColumns() const
{
    for (const BoardRow &row : rows)
        if (!row.label.isEmpty())
            return 1;
    return 0;
}

// longest starts at 1, so columns() is at least 1 and cellSize never divides by zero, even with no
// rows.
int CallBoard::columns() const
{
    qsizetype longest = 1;
    for (const BoardRow &row : rows)
        longest = std::max(longest, row.calls.size());
    return labelColumns() + int(longest);
}

// Word cells take the width and height separately, at least 24 by 12; other looks use squares of
// the smaller side, at least 12. For example, 700×300 pixels over 10 columns and 5 rows gives word
// cells of 70×60 and squares of 60×60.
QSize CallBoard::cellSize() const
{
    const int across = width() / columns();
    const int down = height() / int(qMax(qsizetype(1), rows.size()));
    if (look == CallLook::Words)
        return QSize(qMax(24, across), qMax(12, down));
    const int side = qMax(12, qMin(across, down));
    return QSize(side, side);
}

QRect CallBoard::callRect(int call) const
{
    const QPoint place = places.value(call, QPoint(-1, -1));
    // A call with no place (y of -1) yields an empty rectangle, which contains no point.
    if (place.y() < 0)
        return {};
    const QSize size = cellSize();
    return QRect((labelColumns() + place.x()) * size.width(), place.y() * size.height(), size.width(), size.height())
        .adjusted(Gap / 2, Gap / 2, -Gap / 2, -Gap / 2);
}

int CallBoard::callAt(QPoint point) const
{
    const QSize size = cellSize();
    const qsizetype row = point.y() / size.height();
    const qsizetype column = point.x() / size.width() - labelColumns();
    // The sign checks matter because integer division rounds toward zero, so x = -5 would
    // otherwise land in column 0.
    if (point.x() < 0 || point.y() < 0 || row >= rows.size() || column < 0)
        return 0;
    // QList::value gives 0 past the row's end. The contains test then rejects points in the gaps
    // between cells and in the space beyond square cells.
    const int call = rows[row].calls.value(column);
    return callRect(call).contains(point) ? call : 0;
}

bool CallBoard::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // An entry cut short in its cell is read whole here.
    const auto *help = static_cast<QHelpEvent *>(event);
    // Number boards get no tooltip.
    const int call = look == CallLook::Numbers ? 0 : callAt(help->pos());
    if (call > 0)
        QToolTip::showText(help->globalPos(), kindOf(setup).callText(setup, call), this, callRect(call));
    else
        QToolTip::hideText();
    // The tooltip event counts as handled even when nothing is shown.
    return true;
}

QSize CallBoard::boardSize(QSize cell) const
{
    // For example, 10 columns of 90 and 30 rows of 40 would be 900×1200, bounded to 900×640.
    return QSize(columns() * cell.width(), int(rows.size()) * cell.height()).boundedTo(LargestBoard);
}

QSize CallBoard::sizeHint() const
{
    return boardSize(look == CallLook::Words ? WordCell : QSize(46, 46));
}

QSize CallBoard::minimumSizeHint() const
{
    return boardSize(look == CallLook::Words ? SmallestWordCell : QSize(32, 32)); // readable from across a hall
}

void CallBoard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const GameKind &kind = kindOf(setup);
    const QSize size = cellSize();
    QFont font = this->font();
    font.setBold(true);
    QFont letterFont = font;
    // Call text is 2/5 of the cell height and row labels 3/5, so 50-pixel cells give 20 and 30
    // pixels.
    font.setPixelSize(size.height() * 2 / 5);
    letterFont.setPixelSize(size.height() * 3 / 5);
    const QSize textBox = size - QSize(Gap + 6, Gap + 6); // a cell's, inside its margin
    // Texts are drawn together, one list for each colour.
    QList<CellText::Placed> litTexts, unlitTexts;
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (!rows[row].label.isEmpty()) {
            painter.setFont(letterFont);
            painter.setPen(GameColours::letter);
            painter.drawText(QRect(0, int(row) * size.height(), size.width(), size.height()), Qt::AlignCenter,
                             rows[row].label);
        }
        painter.setFont(font);
        for (const int call : rows[row].calls) {
            const QRect cell = callRect(call);
            const bool called = calledSet.contains(call);
            // The && keeps calls.last() from running on an empty list, because called is false
            // whenever calls is empty.
            const bool latest = called && calls.last() == call;
            painter.setPen(Qt::NoPen);
            painter.setBrush(latest ? GameColours::latest : called ? GameColours::lit : GameColours::unlit);
            if (look == CallLook::Numbers) {
                painter.drawEllipse(cell);
                painter.setPen(called ? GameColours::litText : GameColours::unlitText);
                painter.drawText(cell, Qt::AlignCenter, kind.cellText(setup, call));
                continue;
            }
            painter.drawRoundedRect(cell, 4, 4);
            const QImage picture =
                look == CallLook::Pictures && pictures ? pictures->picture(call, cell.height() - 2 * Gap) : QImage();
            if (!picture.isNull()) {
                painter.setOpacity(called ? 1.0 : FadedPicture);
                SheetPainter::paintPictureIn(painter, cell.adjusted(Gap, Gap, -Gap, -Gap), picture);
                painter.setOpacity(1.0);
                continue;
            }
            (called ? litTexts : unlitTexts)
                .append({cell.adjusted(3, 3, -3, -3).topLeft(), kind.cellText(setup, call)});
        }
    }
    // Text is at most 45% of the text box height and never over 24 pixels: 40-pixel cells give a
    // 30-pixel box and 13.5.
    const qreal largest = qMin(textBox.height() * 0.45, 24.0);
    painter.setPen(GameColours::litText);
    // Drawn after every cell, so each colour's texts go through ScreenText in one batch for the
    // same box and size.
    texts.draw(painter, textBox, largest, litTexts);
    painter.setPen(GameColours::unlitText);
    texts.draw(painter, textBox, largest, unlitTexts);
}
