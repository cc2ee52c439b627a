/*
 * Lists the loaded saved games, one row each. Open or a double-click emits chosen with the code
 * from the row's first column, then accepts the dialog.
 */
#include "caller/OpenGameDialog.h"

#include "game/GameTexts.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

OpenGameDialog::OpenGameDialog(const QList<SavedGame> &games, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Open Game"));
    list = new QTreeWidget;
    list->setRootIsDecorated(false);
    list->setHeaderLabels({tr("Game"), tr("Last changed"), tr("Sheets made"), tr("Calls")});
    // Item texts are plain text whatever they hold.
    for (const SavedGame &saved : games) {
        // A game that could not be loaded gets no row, so the list can be shorter than `games`, or
        // empty.
        if (saved.state != GameLoad::Loaded)
            continue;
        const Game &game = saved.game;
        auto *item = new QTreeWidgetItem(
            list, {game.code, dateTimeText(game.changed), sheetsMadeText(game), QLocale().toString(game.calls.size())});
        // Column 3 holds the number of calls, set right like a figure.
        item->setTextAlignment(3, Qt::AlignRight);
    }
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->header()->setSectionResizeMode(2, QHeaderView::Stretch); // the longest: "1-40,45-50,61-80"
    // With no rows the current item is null, and choose() then does nothing.
    list->setCurrentItem(list->topLevelItem(0));
    connect(list, &QTreeWidget::itemActivated, this, &OpenGameDialog::choose);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    // On an empty list Open stays disabled, leaving the message above the list and Cancel.
    buttons->button(QDialogButtonBox::Open)->setEnabled(list->topLevelItemCount() > 0);
    connect(buttons, &QDialogButtonBox::accepted, this, &OpenGameDialog::choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    if (list->topLevelItemCount() == 0)
        layout->addWidget(new QLabel(tr("No game is saved yet.")));
    layout->addWidget(list);
    layout->addWidget(buttons);
    resize(480, 320);
}

void OpenGameDialog::choose()
{
    if (const QTreeWidgetItem *item = list->currentItem()) {
        // The code is emitted before accept(), so a receiver acts while the dialog has not yet
        // closed.
        emit chosen(item->text(0));
        accept();
    }
}
