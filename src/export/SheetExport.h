#pragma once

#include "export/GamePages.h"

#include <QPageSize>

#include <functional>

// Writes the game's sheets `sheets`, on the pages of its kind's layout, into the PDF `file`; the file appears
// complete or not at all, and not at all when the layout has a problem with the pages. `progress` is told each
// finished page and may return false to cancel. On failure returns false with a message for the user in *error.
bool exportSheets(const QString &file, const SheetRange &sheets, const SheetLook &look,
                  const std::function<bool(int done)> &progress, QString *error);

// The sheet's look from the saved settings alone (no windows): what the command line exports.
SheetLook lookFromSettings();

// What the user's printer paper most likely is: Letter where US measures are used, A4 elsewhere.
QPageSize localePaper();
