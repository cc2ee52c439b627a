/*
 * Creates labels at fixed geometry and makes a widget's font bold; boldLabel combines placedLabel
 * and makeBold. Each label is created with the given parent, which owns it.
 */
#include "windows/WindowParts.h"

#include <QLabel>

void makeBold(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

QLabel *placedLabel(QWidget *parent, const QString &text, const QRect &place, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

QLabel *boldLabel(QWidget *parent, const QString &text, const QRect &place, Qt::Alignment alignment)
{
    QLabel *label = placedLabel(parent, text, place, alignment);
    makeBold(label);
    return label;
}
