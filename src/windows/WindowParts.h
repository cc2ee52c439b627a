#pragma once
// The pieces the program's fixed-layout windows are built from: labels and buttons at their exact places, in
// the bold the windows use for captions and buttons.

#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;

// `widget`'s own font, bold.
void makeBold(QWidget *widget);

// A label showing `text` in `place`, aligned by `alignment` and centred vertically.
QLabel *placedLabel(QWidget *parent, const QString &text, const QRect &place, Qt::Alignment alignment);
// The same, bold.
QLabel *boldLabel(QWidget *parent, const QString &text, const QRect &place, Qt::Alignment alignment);
// A bold button of any kind (push button, check box) in `place`.
template <class Button>
Button *boldButton(QWidget *parent, const QString &caption, const QRect &place)
{
    auto *button = new Button(caption, parent);
    button->setGeometry(place);
    makeBold(button);
    return button;
}
