#pragma once
// The settings the windows share for the whole run. Each window reads and writes them directly; whoever
// changes something the sheet shows asks the sheet window to refresh.

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>

class MyOverlay1;

struct SheetSettings {
    QString MyTitle1;
    QString MyTitle2;
    int Title1FSize = 0;
    int Title2FSize = 0;
    QString Title1FB; // "True" / "False"
    QString Title2FB;
    QString Title1FI;
    QString Title2FI;
    QString Title1C; // colour name
    QString Title2C;
    QString Background;   // built-in background name
    QString FreeSPicture; // free-space picture name
    bool UseJPGFlag = false;

    // Pictures are shared by value (QImage copies share pixels) and replaced, never drawn into once shared.
    QImage P;         // scratch: the decoded user picture
    QImage P1;        // the free-space picture scaled to 45 x 45
    QImage P2;        // the user's own picture stretched over the sheet
    QImage MyPicture; // what the card centres show

    QPointer<MyOverlay1> o; // the overlay over the sheet window
    QString PageSetUp;      // opaque page setup for help printing, this run only
};

extern SheetSettings Module1;
