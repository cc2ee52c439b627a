#include "caller/CardGrid.h"

#include "caller/GameColours.h"

#include <QPainter>

CardGrid::CardGrid(QWidget *parent) : QWidget(parent)
{
    setFixedSize(sizeHint());
}

void CardGrid::showCard(const BingoCard &shownCard, const CardCheck &shownCheck)
{
    card = shownCard;
    check = shownCheck;
    shown = true;
    update();
}

void CardGrid::clear()
{
    shown = false;
    update();
}

QRect CardGrid::cellRect(int column, int row) const
{
    const int size = width() / 5;
    return QRect(column * size, (row + 1) * size, size, size).adjusted(2, 2, -2, -2);
}

QSize CardGrid::sizeHint() const
{
    return QSize(5 * 36, 6 * 36);
}

void CardGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int size = width() / 5;
    QFont font = this->font();
    font.setBold(true);
    font.setPixelSize(size * 2 / 5);
    painter.setFont(font);
    for (int column = 0; column < 5; ++column) {
        painter.setPen(GameColours::letter);
        painter.drawText(QRect(column * size, 0, size, size), Qt::AlignCenter, QString(QLatin1Char("BINGO"[column])));
        for (int row = 0; row < 5; ++row) {
            const QRect cell = cellRect(column, row);
            const CellSet bit = cellBit(column, row);
            const bool winning = shown && (check.winningCells & bit);
            const bool called = shown && (check.marked & bit);
            painter.setPen(Qt::NoPen);
            painter.setBrush(winning ? GameColours::winning : called ? GameColours::lit : GameColours::unlit);
            painter.drawRoundedRect(cell, 4, 4);
            if (!shown)
                continue;
            painter.setPen(called ? GameColours::litText : GameColours::letter);
            const int number = card.cells[column][row];
            if (number == 0) {
                QFont small = font;
                small.setPixelSize(size / 4);
                painter.setFont(small);
                painter.drawText(cell, Qt::AlignCenter, QStringLiteral("FREE"));
                painter.setFont(font);
            } else {
                painter.drawText(cell, Qt::AlignCenter, QString::number(number));
            }
        }
    }
}
