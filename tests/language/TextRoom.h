#pragma once
// Whether each text a window shows has the room it needs, measured as Qt lays the widget out: a label
// (word-wrapped: its height for its width), a button, a group box's title, a combo box's items, a menu bar's
// menus (none folded behind the extension arrow), a tab bar's tabs and a line edit's placeholder.

#include <QStringList>

class QWidget;

// One line per text without the room it needs: the window, the widget, the text, the size needed and given.
QStringList textsWithoutRoom(QWidget *window, const QString &windowName);
