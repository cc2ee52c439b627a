#pragma once
// File > "Export Sheets..." and the questions it shares with "Print Sheets...".

#include "export/GamePages.h"

class QWidget;

// The sheet window's look while it is open, the saved settings' otherwise: what the menu exports and prints.
SheetLook currentLook();

// Asks the questions of "Export Sheets..." and "Print Sheets...", titled `title`: how many sheets, of which
// game (a new code proposed), from which sheet. False when the user cancelled one.
bool askGameSheets(QWidget *parent, const QString &title, SheetRange *sheets);

// Records in the saved games that `sheets` were made, for the Caller to offer their game. Empty when done;
// otherwise a sentence saying that the game could not be saved.
QString recordSheetsMade(const SheetRange &sheets);

// File > "Export Sheets...": asks for the sheets and the file, exports with a progress dialog.
void exportFromMenu(QWidget *parent);
