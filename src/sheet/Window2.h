#pragma once

#include "sheet/SheetPainter.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QTimer;
class TitleLabel;

// One cell of a card: a white square with a black border.
class SheetCell : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A free-space canvas: shows its backdrop picture at its top-left corner, paints nothing else.
class FreeSpaceCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit FreeSpaceCanvas(QWidget *parent = nullptr);
    void setBackdrop(const QImage &picture);
    QImage backdrop() const { return picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage picture;
};

// The "Bingo Sheet" window: backdrop, two titles, four cards of cells and their free-space pictures, with
// the overlay on top. Fixed at 575 x 748 and without a close button; it closes only when the program quits.
class Window2 : public QWidget
{
    Q_OBJECT
public:
    // The one sheet window, created, opened and shown on first use.
    static Window2 &instance();
    static Window2 *existing(); // see SingleWindow.h
    ~Window2() override;

    // The control panel's background box, whose text the refresh reads.
    void setBackgroundBox(QComboBox *box);

    void DoRefresh();
    void Timer1_Action();
    // The program is quitting: the one way the sheet window closes.
    void closeAtQuit();

    QImage backdrop() const { return backdropPicture; }
    // How the sheet looks now, numbers aside: what the export draws.
    SheetLook look() const;

    QList<SheetCell *> R1, R2, R3, R4;
    FreeSpaceCanvas *C1 = nullptr, *C2 = nullptr, *C3 = nullptr, *C4 = nullptr;
    TitleLabel *Title1 = nullptr, *Title2 = nullptr;
    QTimer *Timer1 = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Window2();
    void Event_Open();
    void Event_Close();

    QImage backdropPicture;
    QPointer<QComboBox> backgroundBox;
    bool quitting = false;
};
