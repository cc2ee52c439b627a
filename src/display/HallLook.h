#pragma once
// The hall display's two looks. Chosen for the back of a hall: the latest call and called numbers stand at
// 7:1 or more against what is behind them, uncalled ones at 4.5:1 or more, and a called number is filled and
// bold where an uncalled one is outlined, so the board reads in greyscale too. The latest call on the board has a
// ring at its edge that stands at 3:1 or more against the other called ones and the background.

#include <QColor>
#include <QString>

enum class HallLook { Dark, Light };

struct HallColours {
    QColor background;
    QColor text;       // the latest call, the headings
    QColor uncalled;   // an uncalled number's text
    QColor outline;    // an uncalled number's ring, a pattern's uncovered cell
    QColor calledFill; // a called number's disc, a pattern's covered cell
    QColor calledText;
    QColor latestFill; // the latest call on the board
    QColor latestText;
    QColor latestRing;
};

const HallColours &hallColours(HallLook look);

// "Dark" or "Light", as the settings keep it.
QString hallLookName(HallLook look);
// The look's name as the menus show it, in the user's language.
QString hallLookShown(HallLook look);
// Dark for any name but "Light" (in any letter case).
HallLook hallLookNamed(const QString &name);
