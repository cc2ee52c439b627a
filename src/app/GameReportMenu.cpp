/*
 * Runs File > Game Report. It asks for a saved game's code until one loads or the user cancels,
 * then asks for a PDF file and writes the report, telling the user how each step turned out.
 */
#include "app/GameReportMenu.h"

#include "cards/GameCode.h"
#include "export/ExportMenu.h"
#include "game/GameLibrary.h"
#include "outside/Outside.h"
#include "report/GameReport.h"
#include "text/QuotedText.h"

#include <QCoreApplication>

namespace {

QString title()
{
    return QCoreApplication::translate("GameReportMenu", "Game Report");
}

// The saved game the user names, the current one proposed; nothing when cancelled.
std::optional<Game> askSavedGame(QWidget *parent)
{
    QString folderError;
    QString typed = currentGame(&folderError).game.code;
    // After each error the prompt returns holding what the user typed, so a slip can be corrected.
    // Cancelling leaves the loop.
    while (outside().getText(parent, title(), QCoreApplication::translate("GameReportMenu", "Game code:"), typed,
                             &typed)) {
        QString why;
        const QString code = readGameCode(typed, &why);
        // An empty code means the text is not a valid game code, and why holds the reason that is
        // shown.
        if (code.isEmpty()) {
            outside().message(parent, why);
            continue;
        }
        const SavedGame saved = savedGame(code);
        if (saved.state == GameLoad::Loaded)
            return saved.game;
        // Any state other than Loaded or NoGame means the file could not be read; it is reported
        // with its path and the error.
        outside().message(parent,
                          saved.state == GameLoad::NoGame
                              ? QCoreApplication::translate("GameReportMenu", "There is no saved game %1.").arg(code)
                              : QCoreApplication::translate("GameReportMenu", "The saved game %1 cannot be read: %2")
                                    .arg(quotablePath(saved.path), saved.error));
    }
    return std::nullopt;
}

} // namespace

void gameReportFromMenu(QWidget *parent)
{
    const std::optional<Game> game = askSavedGame(parent);
    if (!game)
        return;
    const QString file = askPdfFile(parent, title(), QStringLiteral("report-%1.pdf").arg(game->code),
                                    QCoreApplication::translate("GameReportMenu", "Write the report again"));
    // Nothing is written when no file name comes back.
    if (file.isEmpty())
        return;
    QString error;
    if (!writeGameReport(file, *game, &error)) {
        outside().message(parent, error);
        return;
    }
    outside().message(parent,
                      QCoreApplication::translate("GameReportMenu", "Game %1: report written to \"%2\".")
                          .arg(game->code, quotablePath(file)));
}
