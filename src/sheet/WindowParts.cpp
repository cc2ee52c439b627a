/*
 * Small helpers that create a child label or push button placed at a fixed rectangle of its
 * parent, optionally with a bold copy of its font.
 */
#include "sheet/WindowParts.h"

#include <QLabel>
#include <QPushButton>

void makeBold(QWidget *widget)
{
    // Only the widget's own font is changed; the font's other properties stay.
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

QLabel *placedLabel(QWidget *parent, const QString &text, const QRect &place, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(place);
    // The caller's horizontal alignment is kept, and vertical centring is always added.
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

QLabel *boldLabel(QWidget *parent, const QString &text, const QRect &place, Qt::Alignment alignment)
{
    QLabel *label = placedLabel(parent, text, place, alignment);
    makeBold(label);
    return label;
}

QPushButton *boldButton(QWidget *parent, const QString &caption, const QRect &place)
{
    auto *button = new QPushButton(caption, parent);
    button->setGeometry(place);
    makeBold(button);
    return button;
}
