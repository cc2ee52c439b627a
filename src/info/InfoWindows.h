#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTextEdit;
class QKeyEvent;

// Each of these windows exists at most once: showWindow() creates it on first use or brings the open one
// forward; a closed one is discarded (WA_DeleteOnClose) and made anew next time.

class Help : public QWidget
{
    Q_OBJECT
public:
    static Help &showWindow();
    static Help *existing();
    static QString helpText(); // the seventeen paragraphs, separated by two carriage returns
    QTextEdit *EditField1 = nullptr;

private:
    Help();
};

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
