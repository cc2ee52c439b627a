#pragma once
// A checked card: its cells under the column letters of its kind, the called ones marked, the winning cells
// picked out.

#include "cards/CardCheck.h"

#include <QWidget>

class CardGrid : public QWidget
{
    Q_OBJECT
public:
    explicit CardGrid(QWidget *parent = nullptr);
    void showCard(const GameSetup &setup, const Card &card, const CardCheck &check);
    void clear();
    QRect cellRect(int column, int row) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int cellSize() const;
    int headerRows() const { return letters.isEmpty() ? 0 : 1; }

    bool shown = false;
    GameSetup setup;
    Card card{squareGrid(5, true), QList<int>(25)};
    QString letters = kindOf(GameSetup()).columnLetters(GameSetup());
    CardCheck check;
};
