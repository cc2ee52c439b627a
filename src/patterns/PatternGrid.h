#pragma once
// A card's grid on which a pattern is drawn: a click covers or uncovers a cell.

#include "cards/Card.h"

#include <QWidget>

class PatternGrid : public QWidget
{
    Q_OBJECT
public:
    explicit PatternGrid(QWidget *parent = nullptr);

    // A grid of `size` cells a side showing `cells`; size 0 shows no grid and takes no click.
    void setPattern(int size, CellSet cells);
    CellSet cells() const { return shown; }
    // The cell under `point`, -1 for none: its bit's place in the cell set.
    int cellAt(const QPoint &point) const;
    // The centre of the cell at `column`, `row`: where a click lands on it.
    QPoint cellCentre(int column, int row) const;

signals:
    void cellsChanged(CellSet cells);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QRect cellRect(int column, int row) const;

    int size = 0;
    CellSet shown = 0;
};
