#pragma once

#include "sheet/SheetPainter.h"

#include <functional>

class QWidget;

// Writes `sheets` pages, one freshly dealt sheet each, no card repeated, into the PDF `file`; the file
// appears complete or not at all. `progress` is told each finished page and may return false to cancel.
// On failure returns false with a message for the user in *error.
bool exportSheets(const QString &file, int sheets, const SheetLook &look, RandomSource &random,
                  const std::function<bool(int done)> &progress, QString *error);

// The sheet's look from the saved settings alone (no windows): what the command line exports.
SheetLook lookFromSettings();

// File > "Export Sheets...": asks for the count and the file, exports with a progress dialog.
void exportFromMenu(QWidget *parent);
