#include "app/GameReportMenu.h"

#include "cards/GameCode.h"
#include "game/GameLibrary.h"
#include "outside/Outside.h"
#include "report/GameReport.h"
#include "settings/QuotedText.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString Title = QStringLiteral("Game Report");

// The saved game the user names, the current one proposed; nothing when cancelled.
std::optional<Game> askSavedGame(QWidget *parent)
{
    QString folderError;
    QString typed = currentGame(&folderError).game.code;
    while (outside().getText(parent, Title, QStringLiteral("Game code:"), typed, &typed)) {
        QString why;
        const QString code = readGameCode(typed, &why);
        if (code.isEmpty()) {
            outside().message(parent, why);
            continue;
        }
        const SavedGame saved = savedGame(code);
        if (saved.state == GameLoad::Loaded)
            return saved.game;
        outside().message(parent,
                          saved.state == GameLoad::NoGame
                              ? QStringLiteral("There is no saved game %1.").arg(code)
                              : QStringLiteral("The saved game %1 cannot be read: %2")
                                    .arg(quotable(QDir::toNativeSeparators(saved.path)), saved.error));
    }
    return std::nullopt;
}

} // namespace

void gameReportFromMenu(QWidget *parent)
{
    const std::optional<Game> game = askSavedGame(parent);
    if (!game)
        return;
    QString file = outside().getSaveFileName(parent, Title, QStringLiteral("report-%1.pdf").arg(game->code),
                                             QStringLiteral("PDF files (*.pdf)"));
    if (file.isEmpty())
        return;
    if (!file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        file += QLatin1String(".pdf");
        // The save dialog asked about replacing the name as typed, not this one.
        if (QFileInfo::exists(file)) {
            outside().message(parent,
                              QStringLiteral("\"%1\" already exists. Write the report again and choose it "
                                             "to replace it.")
                                  .arg(quotable(QDir::toNativeSeparators(file))));
            return;
        }
    }
    QString error;
    if (!writeGameReport(file, *game, &error)) {
        outside().message(parent, error);
        return;
    }
    outside().message(
        parent,
        QStringLiteral("Game %1: report written to \"%2\".").arg(game->code, quotable(QDir::toNativeSeparators(file))));
}
