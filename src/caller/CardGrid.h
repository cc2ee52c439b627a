#pragma once
// A checked card: five columns under B I N G O, the called numbers marked, the winning cells picked out.

#include "cards/CardCheck.h"

#include <QWidget>

class CardGrid : public QWidget
{
    Q_OBJECT
public:
    explicit CardGrid(QWidget *parent = nullptr);
    void showCard(const BingoCard &card, const CardCheck &check);
    void clear();
    QRect cellRect(int column, int row) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool shown = false;
    BingoCard card;
    CardCheck check;
};
