#pragma once

class QMenu;

// Help > Language: the desktop's language or one of the shipped ones, kept in the settings and spoken from the
// next start (every window would otherwise have to take its texts anew).
void addLanguageMenu(QMenu *help);
