#pragma once
// A pattern drawn as a card: its grid, the cells to cover filled, the free centre hatched. A 90-ball ticket is
// drawn as its three rows of nine.

#include "cards/Patterns.h"
#include "display/HallLook.h"

#include <QWidget>

class QPainter;

// The part of `box` the picture of `grid` takes: square cells, centred.
QRectF patternPictureRect(const QRectF &box, const Grid &grid);
void paintPatternPicture(QPainter &painter, const QRectF &box, const Grid &grid, CellSet covered,
                         const HallColours &colours);

// The picture beside a pattern's name, in the light look.
class PatternPicture : public QWidget
{
    Q_OBJECT
public:
    explicit PatternPicture(QWidget *parent = nullptr);
    void setPattern(const Grid &grid, const Pattern &pattern);
    CellSet covered() const { return cells; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Grid grid;
    CellSet cells = 0;
};
