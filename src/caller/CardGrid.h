#pragma once
// A checked card or ticket: its cells under the column letters of its kind, the called ones marked, the winning
// cells picked out. Numbers stand in their cells, words fitted to them and shown whole on hover, pictures small.

#include "caller/CallLook.h"
#include "cards/CardCheck.h"
#include "sheet/GamePictures.h"

#include <QWidget>

class CardGrid : public QWidget
{
    Q_OBJECT
public:
    explicit CardGrid(QWidget *parent = nullptr);
    ~CardGrid() override;
    // `pictures`: a picture game's pictures.
    void setPictures(std::shared_ptr<GamePictures> pictures);
    void showCard(const GameSetup &setup, const Card &card, const CardCheck &check);
    // A blank card of the game, none checked.
    void clear(const GameSetup &setup);
    QRect cellRect(int column, int row) const;
    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QSize cellSize() const;
    int headerHeight() const;

    bool shown = false;
    GameSetup setup;
    CallLook look = CallLook::Numbers;
    Card card{squareGrid(5, true), QList<int>(25)};
    QString letters = kindOf(GameSetup()).columnLetters(GameSetup());
    CardCheck check;
    std::shared_ptr<GamePictures> pictures;
    ScreenText texts;
};
