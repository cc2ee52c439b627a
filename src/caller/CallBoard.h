#pragma once
// Every call of the game in the rows the kind of game lays out (B, I, N, G, O for 75 numbers); the called
// ones lit, the latest in its own colour.

#include "cards/GameKind.h"

#include <QList>
#include <QWidget>

class CallBoard : public QWidget
{
    Q_OBJECT
public:
    explicit CallBoard(QWidget *parent = nullptr);
    void setGame(const GameSetup &setup);
    void setCalls(const QList<int> &calls);
    // Where the call stands on the board; an empty rectangle for a call the game does not have.
    QRect callRect(int call) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Columns of cells: the rows' labels, when they have any, and then the longest row's calls.
    int columns() const;
    int labelColumns() const;
    int cellSize() const;

    GameSetup setup;
    QList<BoardRow> rows;
    QList<int> calls;
};
