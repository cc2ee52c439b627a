#pragma once

#include <QWidget>

class QKeyEvent;
class QLabel;
class QPushButton;

// The version window ("Self Test"), at most one (see Help); its button starts the update check.
class selfTest : public QWidget
{
    Q_OBJECT
public:
    static selfTest &showWindow();
    static selfTest *existing();
    QLabel *StaticText1 = nullptr, *StaticText2 = nullptr;
    QPushButton *PushButton1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override; // Return and Enter press the default button

private:
    selfTest();
    void PushButton1_Action();
};
