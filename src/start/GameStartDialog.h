#pragma once
// The start-a-game dialog: the kind of game, its list of words or folder of pictures, the card size and the
// cards on a page that kind offers, how many sheets, the code and the first sheet.

#include "cards/SheetRange.h"

class QWidget;

// Shows the dialog with `sheets` proposed; true with the sheets chosen, false when cancelled. The program
// hands it to the seam (setGameStartDialog).
bool askGameStartInDialog(QWidget *parent, const QString &title, SheetRange *sheets);
