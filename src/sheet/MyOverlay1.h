#pragma once

#include "cards/Dealing.h"

#include <QWidget>

// The transparent layer over the sheet window's content that shows the header letters, the numbers and
// the footer. Every Draw deals a new sheet; a repaint shows the last one again. Clicks pass through.
class MyOverlay1 : public QWidget
{
    Q_OBJECT
public:
    MyOverlay1();

    // Hidden, with the sheet window's size.
    void Create(int width, int height);
    // Lies exactly over `window`'s content, follows it and stays above its controls; from now on shown and
    // bounds-changed events arrive.
    void AttachToWindow(QWidget *window);
    void Show();
    void Close();

    void Draw();
    void Event_WindowShown();
    void Event_WindowBoundsChanged();

    const BingoSheet &sheet() const { return dealt; }
    int drawCount() const { return draws; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    BingoSheet dealt;
    QRect windowBounds; // the sheet window's last known place and size
    bool hasSheet = false;
    int draws = 0;
};

// The source every Draw deals from; tests may install a seeded one (not owned; nullptr restores the default).
RandomSource &sheetRandom();
void setSheetRandom(RandomSource *source);
