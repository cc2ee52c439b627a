#pragma once
// What the saved games are told while sheets are exported or printed; no window, so the command line's export
// links it without the menus.

#include "cards/SheetRange.h"

#include <QDateTime>
#include <QString>

// A game's sheets while they are made: first gives them their game's secret, so that each card carries its check
// code, making the game's file for a new game before any sheet is painted (see secretForSheets()); at the end
// records them as made, or, when they were not, takes away the file made for them.
class SheetsInMaking
{
public:
    explicit SheetsInMaking(SheetRange *sheets);
    ~SheetsInMaking();
    SheetsInMaking(const SheetsInMaking &) = delete;
    SheetsInMaking &operator=(const SheetsInMaking &) = delete;

    // The sheets were made at `now`: records them in the saved games, for the Caller to offer their game. Empty
    // when done; otherwise a sentence saying that the game could not be saved.
    QString made(const QDateTime &now);

private:
    const SheetRange &sheets;
    bool fileMade = false;
    bool recorded = false;
};
