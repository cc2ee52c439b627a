#pragma once
// Where the hall display opens: full screen on a screen the Caller is not on (the one used last when it is
// still there), or, with one screen, as a window the user can move.

#include "outside/Screens.h"

struct HallPlace {
    QRect geometry;
    QString screen; // the screen's name
    bool fullScreen = false;
    bool operator==(const HallPlace &) const = default;
};

// `callerFrame` is where the Caller stands; `remembered` names the screen the display was last on.
HallPlace hallPlace(const QList<ScreenArea> &screens, const QRect &callerFrame, const QString &remembered);

// The screen `frame` stands on most; -1 when it is on none of them.
qsizetype screenOf(const QList<ScreenArea> &screens, const QRect &frame);
