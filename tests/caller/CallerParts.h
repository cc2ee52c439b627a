#pragma once
// Finding the Caller's parts by what the user reads on them, and the colour shown at a point.

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTime>
#include <QWidget>

#include <type_traits>

// The first widget of type W whose text is `text` (a label's: starts with it).
template <class W>
W *child(QWidget *window, const QString &text)
{
    for (W *widget : window->findChildren<W *>()) {
        if constexpr (std::is_base_of_v<QLabel, W>) {
            if (widget->text().startsWith(text))
                return widget;
        } else if (widget->text() == text) {
            return widget;
        }
    }
    return nullptr;
}

inline QLineEdit *cardField(QWidget *window)
{
    for (QLineEdit *field : window->findChildren<QLineEdit *>())
        if (field->placeholderText() == u"12-3")
            return field;
    return nullptr;
}

// A time of day as the Caller shows it: as the user's locale writes it.
inline QString shortTime(int hour, int minute)
{
    return QLocale().toString(QTime(hour, minute), QLocale::ShortFormat);
}

inline QColor colourAt(QWidget *widget, QPoint point)
{
    return widget->grab().toImage().pixelColor(point * widget->devicePixelRatioF());
}
