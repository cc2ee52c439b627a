#pragma once

#include "export/GamePages.h"

#include <functional>

class QWidget;

// Writes the game's sheets `sheets`, one page each, into the PDF `file`; the file appears complete or not
// at all. `progress` is told each finished page and may return false to cancel. On failure returns false
// with a message for the user in *error.
bool exportSheets(const QString &file, const GameSheets &sheets, const SheetLook &look,
                  const std::function<bool(int done)> &progress, QString *error);

// The sheet's look from the saved settings alone (no windows): what the command line exports.
SheetLook lookFromSettings();
// The sheet window's look while it is open, the saved settings' otherwise: what the menu exports and prints.
SheetLook currentLook();

// Asks the questions of "Export Sheets..." and "Print Sheets...", titled `title`: how many sheets, of which
// game (a new code proposed), from which sheet. False when the user cancelled one.
bool askGameSheets(QWidget *parent, const QString &title, GameSheets *sheets);

// File > "Export Sheets...": asks for the sheets and the file, exports with a progress dialog.
void exportFromMenu(QWidget *parent);
