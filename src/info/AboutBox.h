/*
 * Declares the About window, which is opened only through showWindow because its constructor is
 * private. Its labels and buttons are public pointers set by the constructor.
 */
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The "About..." window, at most one (see Help).
class AboutBox : public QWidget
{
    Q_OBJECT
public:
    static AboutBox &showWindow();
    static AboutBox *existing();
    QLabel *StaticText1 = nullptr, *StaticText2 = nullptr, *StaticText3 = nullptr, *StaticText4 = nullptr;
    QPushButton *PushButton1 = nullptr, *PushButton2 = nullptr;

private:
    AboutBox();
    void PushButton1_Action();
    void PushButton2_Action();
};
