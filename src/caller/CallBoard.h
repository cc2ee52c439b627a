#pragma once
// Every call of the game in the rows the kind of game lays out (B, I, N, G, O for 75 numbers, decades for 90,
// the list's order for words and pictures); the called ones lit, the latest in its own colour. Words are fitted
// to their cells, and shown whole on hover; pictures stand small, those not called faded.

#include "caller/CallLook.h"
#include "cards/CalledSet.h"
#include "cards/GameKind.h"
#include "sheet/GamePictures.h"

#include <QList>
#include <QWidget>

class CallBoard : public QWidget
{
    Q_OBJECT
public:
    explicit CallBoard(QWidget *parent = nullptr);
    ~CallBoard() override;
    // `pictures`: a picture game's pictures.
    void setGame(const GameSetup &setup, std::shared_ptr<GamePictures> pictures = nullptr);
    void setCalls(const QList<int> &calls);
    // Where the call stands on the board; an empty rectangle for a call the game does not have.
    QRect callRect(int call) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The call whose cell holds `point`; 0 for none.
    int callAt(QPoint point) const;
    // Columns of cells: the rows' labels, when they have any, and then the longest row's calls.
    int columns() const;
    int labelColumns() const;
    QSize cellSize() const;
    // The board's size at cells of `cell`, no larger than a screen's worth for a long list.
    QSize boardSize(QSize cell) const;

    GameSetup setup;
    CallLook look = CallLook::Numbers;
    QList<BoardRow> rows;
    QList<QPoint> places; // by call: its column among the calls and its row; (-1, -1) for none
    QList<int> calls;
    CalledSet calledSet; // the calls, asked by every cell
    std::shared_ptr<GamePictures> pictures;
    ScreenText texts;
};
