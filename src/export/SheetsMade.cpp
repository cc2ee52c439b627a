#include "export/SheetsMade.h"

#include "game/GameLibrary.h"
#include "game/GameTexts.h"

SheetsInMaking::SheetsInMaking(SheetRange *sheets) : sheets(*sheets)
{
    sheets->secret = secretForSheets(sheets->code, sheets->setup, &fileMade);
}

SheetsInMaking::~SheetsInMaking()
{
    if (fileMade && !recorded)
        forgetUnmadeGame(sheets.code);
}

QString SheetsInMaking::made(const QDateTime &now)
{
    recorded = true;
    QString why;
    const PrintedSheets printed{sheets.code, sheets.setup, sheets.first, sheets.count, sheets.secret};
    if (recordPrintedSheets(printed, now, &why))
        return {};
    // The Caller still offers a game whose file holds it: only these sheets are unknown to it.
    return unrecordedGameNote(printed, savedGame(sheets.code).state == GameLoad::Loaded, why);
}
