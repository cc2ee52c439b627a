#pragma once
// What the saved games are told once sheets are exported or printed; no window, so the command line's export
// links it without the menus.

#include "cards/SheetRange.h"

#include <QDateTime>
#include <QString>

// Records in the saved games that `sheets` were made at `now`, for the Caller to offer their game. Empty when
// done; otherwise a sentence saying that the game could not be saved.
QString recordSheetsMade(const SheetRange &sheets, const QDateTime &now);
