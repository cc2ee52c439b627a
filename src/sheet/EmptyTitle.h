#pragma once

class QWidget;

// Gives `window` a truly empty title bar text. Qt's X11 back end puts the application's name into an empty
// title, so on X11 the title properties are cleared on the native window itself.
void showEmptyTitle(QWidget *window);
