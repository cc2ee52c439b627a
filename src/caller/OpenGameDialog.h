#pragma once
// "Open Game...": the saved games, newest first (code, date, sheets made, calls made), to resume any of them.

#include "game/GameLibrary.h"

#include <QDialog>

class QTreeWidget;

class OpenGameDialog : public QDialog
{
    Q_OBJECT
public:
    OpenGameDialog(const QList<SavedGame> &games, QWidget *parent);

signals:
    void chosen(const QString &code);

private:
    void choose();

    QTreeWidget *list = nullptr;
};
