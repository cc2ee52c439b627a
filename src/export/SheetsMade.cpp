#include "export/SheetsMade.h"

#include "game/GameLibrary.h"
#include "game/GameTexts.h"

QString recordSheetsMade(const SheetRange &sheets, const QDateTime &now)
{
    QString why;
    const PrintedSheets printed{sheets.code, sheets.setup, sheets.first, sheets.count};
    if (recordPrintedSheets(printed, now, &why))
        return {};
    // The Caller still offers a game whose file holds it: only these sheets are unknown to it.
    return unrecordedGameNote(printed, savedGame(sheets.code).state == GameLoad::Loaded, why);
}
