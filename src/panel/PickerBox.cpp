/*
 * Makes the panel's editable combo boxes and sets their shown text, keeping the list choice in
 * step with it where the text names an item.
 */
#include "panel/PickerBox.h"

#include <QComboBox>

QComboBox *pickerBox(QWidget *parent, const QStringList &items, const QRect &geometry)
{
    auto *box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->addItems(items);
    box->setGeometry(geometry);
    return box;
}

void showInBox(QComboBox *box, const QString &text)
{
    const int item = box->findText(text, Qt::MatchFixedString);
    if (item >= 0)
        box->setCurrentIndex(item);
    // Text that matches no item is still shown, and the list choice stays where it was.
    box->setEditText(text);
}
