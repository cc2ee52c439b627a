#include "caller/CallBoard.h"

#include "caller/GameColours.h"

#include <QPainter>

namespace {
constexpr int Columns = 16; // the letter, then fifteen numbers
constexpr int Gap = 4;
} // namespace

CallBoard::CallBoard(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CallBoard::setCalls(const QList<int> &called)
{
    calls = called;
    update();
}

int CallBoard::cellSize() const
{
    return qMax(12, qMin(width() / Columns, height() / 5));
}

QRect CallBoard::numberRect(int number) const
{
    const int size = cellSize();
    const int row = (number - 1) / 15;
    const int column = (number - 1) % 15 + 1;
    return QRect(column * size, row * size, size, size).adjusted(Gap / 2, Gap / 2, -Gap / 2, -Gap / 2);
}

QSize CallBoard::sizeHint() const
{
    return QSize(Columns * 46, 5 * 46);
}

QSize CallBoard::minimumSizeHint() const
{
    return QSize(Columns * 32, 5 * 32); // still readable from across a hall
}

void CallBoard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int size = cellSize();
    QFont font = this->font();
    font.setBold(true);
    QFont letterFont = font;
    font.setPixelSize(size * 2 / 5);
    letterFont.setPixelSize(size * 3 / 5);
    for (int row = 0; row < 5; ++row) {
        painter.setFont(letterFont);
        painter.setPen(GameColours::letter);
        painter.drawText(QRect(0, row * size, size, size), Qt::AlignCenter, QString(QLatin1Char("BINGO"[row])));
        painter.setFont(font);
        for (int column = 1; column < Columns; ++column) {
            const int number = row * 15 + column;
            const QRect cell = numberRect(number);
            const bool called = calls.contains(number);
            const bool latest = called && calls.last() == number;
            painter.setPen(Qt::NoPen);
            painter.setBrush(latest ? GameColours::latest : called ? GameColours::lit : GameColours::unlit);
            painter.drawEllipse(cell);
            painter.setPen(called ? GameColours::litText : GameColours::unlitText);
            painter.drawText(cell, Qt::AlignCenter, QString::number(number));
        }
    }
}
