#pragma once
// The winners the caller confirmed, one a line: "Ticket 12-3 · One line · at call 17 · 19:20".

#include "game/Game.h"

#include <QListWidget>

class WinnersList : public QListWidget
{
    Q_OBJECT
public:
    explicit WinnersList(QWidget *parent = nullptr);
    void showWinners(const Game &game);
};
