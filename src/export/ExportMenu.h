#pragma once
// File > "Export Sheets..." and the questions it shares with "Print Sheets...".

#include "export/GamePages.h"

class QWidget;

// The sheet window's look while it is open, the saved settings' otherwise: what the menu exports and prints.
SheetLook currentLook();

// Asks the start of a game's sheets for "Export Sheets..." and "Print Sheets...", titled `title`, a new code
// proposed. False when the user cancelled.
bool askGameSheets(QWidget *parent, const QString &title, SheetRange *sheets);

// Asks for the PDF file to write, `suggested` proposed; ".pdf" is added to a name typed without it. Empty when
// the user cancelled, or when the name with ".pdf" added is taken (the dialog asked about replacing the name
// as typed, not that one): then a message says so, asking the user to `again` ("Export again") and choose it.
QString askPdfFile(QWidget *parent, const QString &title, const QString &suggested, const QString &again);

// File > "Export Sheets...": asks for the sheets and the file, exports with a progress dialog.
void exportFromMenu(QWidget *parent);
