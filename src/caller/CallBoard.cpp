#include "caller/CallBoard.h"

#include "caller/GameColours.h"

#include <QPainter>

namespace {
constexpr int Gap = 4;
} // namespace

CallBoard::CallBoard(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setGame(GameSetup());
}

void CallBoard::setGame(const GameSetup &game)
{
    setup = game;
    rows = kindOf(setup).board(setup);
    updateGeometry();
    update();
}

void CallBoard::setCalls(const QList<int> &called)
{
    calls = called;
    update();
}

int CallBoard::labelColumns() const
{
    for (const BoardRow &row : rows)
        if (!row.label.isEmpty())
            return 1;
    return 0;
}

int CallBoard::columns() const
{
    qsizetype longest = 1;
    for (const BoardRow &row : rows)
        longest = std::max(longest, row.calls.size());
    return labelColumns() + int(longest);
}

int CallBoard::cellSize() const
{
    return qMax(12, qMin(width() / columns(), height() / int(qMax(qsizetype(1), rows.size()))));
}

QRect CallBoard::callRect(int call) const
{
    const int size = cellSize();
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const qsizetype column = rows[row].calls.indexOf(call);
        if (column >= 0)
            return QRect(int(labelColumns() + column) * size, int(row) * size, size, size)
                .adjusted(Gap / 2, Gap / 2, -Gap / 2, -Gap / 2);
    }
    return {};
}

QSize CallBoard::sizeHint() const
{
    return QSize(columns() * 46, int(rows.size()) * 46);
}

QSize CallBoard::minimumSizeHint() const
{
    return QSize(columns() * 32, int(rows.size()) * 32); // still readable from across a hall
}

void CallBoard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const GameKind &kind = kindOf(setup);
    const int size = cellSize();
    QFont font = this->font();
    font.setBold(true);
    QFont letterFont = font;
    font.setPixelSize(size * 2 / 5);
    letterFont.setPixelSize(size * 3 / 5);
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (!rows[row].label.isEmpty()) {
            painter.setFont(letterFont);
            painter.setPen(GameColours::letter);
            painter.drawText(QRect(0, int(row) * size, size, size), Qt::AlignCenter, rows[row].label);
        }
        painter.setFont(font);
        for (const int call : rows[row].calls) {
            const QRect cell = callRect(call);
            const bool called = calls.contains(call);
            const bool latest = called && calls.last() == call;
            painter.setPen(Qt::NoPen);
            painter.setBrush(latest ? GameColours::latest : called ? GameColours::lit : GameColours::unlit);
            painter.drawEllipse(cell);
            painter.setPen(called ? GameColours::litText : GameColours::unlitText);
            painter.drawText(cell, Qt::AlignCenter, kind.cellText(setup, call));
        }
    }
}
