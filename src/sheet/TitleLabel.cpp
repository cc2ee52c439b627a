#include "sheet/TitleLabel.h"

#include <QPainter>

TitleLabel::TitleLabel(QWidget *parent) : QWidget(parent)
{
    // No background of its own: the sheet's backdrop shows around the letters.
    setAttribute(Qt::WA_TranslucentBackground);
}

void TitleLabel::change(const TitleLook &next)
{
    if (next == current)
        return;
    current = next;
    update();
}

void TitleLabel::setText(const QString &text)
{
    TitleLook next = current;
    next.text = text;
    change(next);
}

void TitleLabel::setBold(bool bold)
{
    TitleLook next = current;
    next.bold = bold;
    change(next);
}

void TitleLabel::setItalic(bool italic)
{
    TitleLook next = current;
    next.italic = italic;
    change(next);
}

void TitleLabel::setTextSize(int pixelSize)
{
    TitleLook next = current;
    next.pixelSize = pixelSize;
    change(next);
}

void TitleLabel::setTextColor(const QColor &color)
{
    TitleLook next = current;
    next.color = color;
    change(next);
}

void TitleLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    SheetPainter::paintTitle(painter, rect(), current);
}
