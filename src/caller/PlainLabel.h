#pragma once
// A label of the Caller that shows its text as it is, never as rich text: the texts come from the game.

#include <QLabel>

inline QLabel *plainLabel(const QString &text = {})
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}
