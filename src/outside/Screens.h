#pragma once
// The screens the program may show a window on, as plain rectangles with their names, so a test can offer
// screens the machine does not have.

#include <QList>
#include <QRect>
#include <QString>

struct ScreenArea {
    QRect geometry; // in the desktop's coordinates, the whole screen
    QString name;   // as the system names it ("HDMI-1"); the same on every run with the same monitors
    bool operator==(const ScreenArea &) const = default;
};

// The system's screens, the primary first.
QList<ScreenArea> systemScreens();
