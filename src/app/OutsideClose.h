#pragma once

class QWidget;

// Another X client may destroy a window outright (xdotool windowclose, xkill's gentler cousins) instead of
// asking it to close. For the control panel that is still the user closing it: the program quits the normal
// way and saves its preferences.
void closeWhenDestroyedOutside(QWidget *window);
