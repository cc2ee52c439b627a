#include "caller/CardGrid.h"

#include "caller/GameColours.h"

#include <QPainter>

namespace {
constexpr int CellPixels = 36;
} // namespace

CardGrid::CardGrid(QWidget *parent) : QWidget(parent)
{
    setFixedSize(sizeHint());
}

void CardGrid::showCard(const GameSetup &shownSetup, const Card &shownCard, const CardCheck &shownCheck)
{
    setup = shownSetup;
    card = shownCard;
    check = shownCheck;
    letters = kindOf(setup).columnLetters(setup);
    shown = true;
    setFixedSize(sizeHint());
    update();
}

void CardGrid::clear()
{
    shown = false;
    update();
}

int CardGrid::cellSize() const
{
    return CellPixels;
}

QRect CardGrid::cellRect(int column, int row) const
{
    const int size = cellSize();
    return QRect(column * size, (row + headerRows()) * size, size, size).adjusted(2, 2, -2, -2);
}

QSize CardGrid::sizeHint() const
{
    return QSize(card.grid.columns * CellPixels, (card.grid.rows + headerRows()) * CellPixels);
}

void CardGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const GameKind &kind = kindOf(setup);
    const int size = cellSize();
    QFont font = this->font();
    font.setBold(true);
    font.setPixelSize(size * 2 / 5);
    QFont small = font;
    small.setPixelSize(size / 4);
    painter.setFont(font);
    const Grid &grid = card.grid;
    for (int column = 0; column < grid.columns; ++column) {
        if (column < letters.size()) {
            painter.setPen(GameColours::letter);
            painter.drawText(QRect(column * size, 0, size, size), Qt::AlignCenter, QString(letters[column]));
        }
        for (int row = 0; row < grid.rows; ++row) {
            const QRect cell = cellRect(column, row);
            const CellSet bit = grid.bit(column, row);
            const int call = card.at(column, row);
            const bool free = grid.free & bit;
            const bool winning = shown && (check.winningCells & bit) && (call != 0 || free);
            const bool called = shown && (check.marked & bit) && (call != 0 || free);
            painter.setPen(Qt::NoPen);
            painter.setBrush(winning ? GameColours::winning : called ? GameColours::lit : GameColours::unlit);
            painter.drawRoundedRect(cell, 4, 4);
            if (!shown || (call == 0 && !free))
                continue;
            painter.setPen(called ? GameColours::litText : GameColours::letter);
            painter.setFont(free ? small : font);
            painter.drawText(cell, Qt::AlignCenter, free ? QStringLiteral("FREE") : kind.cellText(setup, call));
        }
    }
}
