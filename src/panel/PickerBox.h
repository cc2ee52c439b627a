#pragma once
// The control panel's combo boxes: editable, but only ever offering their own list.

#include <QRect>
#include <QStringList>

class QComboBox;
class QWidget;

// An editable box whose typing never adds items or completes them.
QComboBox *pickerBox(QWidget *parent, const QStringList &items, const QRect &geometry);

// Shows `text` in the box. The list choice follows it when it names an item (ignoring letter case), so a
// later choice of that item is no change and the choice of any other item is one.
void showInBox(QComboBox *box, const QString &text);
