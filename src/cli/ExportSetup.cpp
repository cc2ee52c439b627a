#include "cli/ExportSetup.h"

#include "cards/EntryList.h"
#include "cli/Options.h"
#include "game/GameLibrary.h"
#include "sheet/ListFile.h"
#include "sheet/PictureFolder.h"

#include <QFileInfo>

bool completeExportSetup(Request &request, QStringList *notes, QString *usageError)
{
    GameSetup &setup = request.sheets.setup;
    if (!request.setupGiven && !request.sheets.code.isEmpty()) {
        const SavedGame saved = savedGame(request.sheets.code);
        if (saved.state == GameLoad::Loaded)
            setup = saved.game.setup;
        return true;
    }
    const GameKind &kind = kindOf(setup);
    QString why;
    if (kind.entrySource() == EntrySource::WordList) {
        const EntryList list = readListFile(request.listFile);
        why = list.error;
        setup.entries = list.entries;
        *notes << list.notes;
    } else if (kind.entrySource() == EntrySource::PictureFolder) {
        // Kept whole, so the Caller finds the pictures from wherever it is started.
        setup.pictureFolder = QFileInfo(setup.pictureFolder).absoluteFilePath();
        const PictureFolder folder = readPictureFolder(setup.pictureFolder);
        why = folder.error;
        setup.entries = folder.names;
        setup.pictures = folder.pictures;
    } else {
        return true;
    }
    const QString option = request.kindOption.section(u' ', 0, 0);
    const Grid grid = kind.grid(setup);
    if (why.isEmpty())
        why = tooFewEntries(int(setup.entries.size()), grid, kind.entrySource());
    if (!why.isEmpty()) {
        *usageError = option + QStringLiteral(": ") + why;
        return false;
    }
    if (const QString warning = fewEntriesWarning(int(setup.entries.size()), grid, kind.entrySource());
        !warning.isEmpty())
        *notes << warning;
    return true;
}
