#pragma once
// Everything the program asks of X11 directly, where Qt offers no way. Elsewhere (Wayland, offscreen) both
// do nothing.

class QWidget;

// Gives `window` a truly empty title bar text. Qt's X11 back end puts the application's name into an empty
// title, so on X11 the title properties are cleared on the native window itself.
void showEmptyTitle(QWidget *window);

// Another X client may destroy a window outright (xdotool windowclose, xkill's gentler cousins) instead of
// asking it to close. For the control panel that is still the user closing it: the program quits the normal
// way and saves its preferences.
void closeWhenDestroyedByAnotherClient(QWidget *window);
