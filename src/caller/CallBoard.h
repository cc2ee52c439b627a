#pragma once
// All 75 numbers in five rows B, I, N, G, O; the called ones lit, the latest in its own colour.

#include <QList>
#include <QWidget>

class CallBoard : public QWidget
{
    Q_OBJECT
public:
    explicit CallBoard(QWidget *parent = nullptr);
    void setCalls(const QList<int> &calls);
    // Where the number stands on the board.
    QRect numberRect(int number) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int cellSize() const;
    QList<int> calls;
};
