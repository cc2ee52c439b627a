/*
 * A transparent widget that holds one TitleLook and paints it through SheetPainter::paintTitle, so
 * it shrinks to fit exactly as the exported sheet does; every setter goes through change().
 */
#include "sheet/TitleLabel.h"

#include <QPainter>

TitleLabel::TitleLabel(QWidget *parent) : QWidget(parent)
{
    // No background of its own: the sheet's backdrop shows around the letters.
    setAttribute(Qt::WA_TranslucentBackground);
}

template <typename T>
void TitleLabel::change(T TitleLook::*property, const T &value)
{
    // A repeated value, compared with the member type's operator==, returns here before update()
    // can schedule a repaint.
    if (current.*property == value)
        return;
    current.*property = value;
    update();
}

void TitleLabel::setText(const QString &text)
{
    change(&TitleLook::text, text);
}
void TitleLabel::setBold(bool bold)
{
    change(&TitleLook::bold, bold);
}
void TitleLabel::setItalic(bool italic)
{
    change(&TitleLook::italic, italic);
}
void TitleLabel::setTextSize(int pixelSize)
{
    change(&TitleLook::pixelSize, pixelSize);
}
void TitleLabel::setTextColor(const QColor &color)
{
    change(&TitleLook::color, color);
}

void TitleLabel::setLook(const TitleLook &look)
{
    // Up to five setters may each call update(), but Qt merges the pending requests into one
    // paint.
    setText(look.text);
    setBold(look.bold);
    setTextSize(look.pixelSize);
    setItalic(look.italic);
    setTextColor(look.color);
}

void TitleLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    SheetPainter::paintTitle(painter, rect(), current);
}
