#include "cli/GameCommands.h"

#include "text/QuotedText.h"

#include "cards/CardCheck.h"
#include "cards/GameCode.h"
#include "game/GameLibrary.h"
#include "game/GameTexts.h"
#include "sheet/PictureChanges.h"

#include <QStringList>

namespace {

// The messages below quote the names of files and what was read from them.

QString unreadableGame(const QString &gamePath, const QString &why)
{
    return QStringLiteral("the saved game %1 cannot be read: %2").arg(quotablePath(gamePath), why);
}

QString unreadableFolder(const QString &folder, const QString &why)
{
    return QStringLiteral("the saved games in %1 cannot be read: %2").arg(quotablePath(folder), why);
}

// "--called LIST and --pattern NAME"
QString listed(const QStringList &options)
{
    return options.size() < 2
        ? options.join(QString())
        : options.mid(0, options.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + options.last();
}

// The saved game `code` names, or the current one; nothing when there is none, `error` saying why when one is
// there that cannot be read.
std::optional<Game> saved(const QString &code, QString *error)
{
    QString folderError;
    const SavedGame found = code.isEmpty() ? currentGame(&folderError) : savedGame(code);
    if (!folderError.isEmpty())
        *error = unreadableFolder(gamesFolder(), folderError);
    else if (found.state == GameLoad::Unreadable || found.state == GameLoad::Damaged)
        *error = unreadableGame(found.path, found.error);
    return found.state == GameLoad::Loaded ? std::optional(found.game) : std::nullopt;
}

} // namespace

QString checkCommand(const CheckOptions &options, bool *wins, QString *usageError, QString *note)
{
    QString why;
    Game game;
    if (options.code) {
        game.code = readGameCode(*options.code, &why);
        if (game.code.isEmpty()) {
            *usageError = QStringLiteral("--game: ") + why;
            return {};
        }
    }
    // What is left out comes from the saved game; a saved game of the code given tells its cards and sheets.
    QStringList leftOut;
    if (!options.code)
        leftOut << QStringLiteral("--game CODE");
    if (!options.called)
        leftOut << QStringLiteral("--called LIST");
    if (!options.pattern)
        leftOut << QStringLiteral("--pattern NAME");
    const std::optional<Game> found = saved(game.code, &why);
    if (!why.isEmpty() && !leftOut.isEmpty()) {
        *usageError = why;
        return {};
    }
    if (found)
        game = *found;
    else if (!leftOut.isEmpty()) {
        *usageError = options.code
            ? QStringLiteral("there is no saved game %1, so give %2").arg(game.code, listed(leftOut))
            : QStringLiteral("there is no saved game, so give %1").arg(listed(leftOut));
        return {};
    }

    const CardNumber card = game.kind().readCardNumber(game.setup, options.card, &why);
    if (card.sheet == 0) {
        *usageError = QStringLiteral("--check: ") + why;
        return {};
    }
    if (options.called && !game.kind().readCalls(game.setup, *options.called, &game.calls, &why)) {
        *usageError = QStringLiteral("--called: ") + why;
        return {};
    }
    if (options.pattern) {
        const QList<Pattern> patterns = game.patterns(); // the pattern found points into it
        const Pattern *named = patternNamed(patterns, *options.pattern);
        if (!named) {
            *usageError =
                QStringLiteral("--pattern: \"%1\" is none of %2.")
                    .arg(quotable(*options.pattern), patternCliNames(game.patterns()).join(QStringLiteral(", ")));
            return {};
        }
        game.pattern = named->cliName;
        game.stagePlay = false; // the pattern given is the one checked
    }
    if (game.kind().entrySource() == EntrySource::PictureFolder)
        *note = changedGamePictures(game.setup);
    QString report = checkReport(game.code, game.setup, card, game.calls, game.currentPattern(), wins);
    if (const QString unmade = unmadeSheetNote(game, card); !unmade.isEmpty()) {
        report += unmade + u'\n';
        *wins = false;
    }
    return report;
}

std::optional<Game> chosenGame(const QString &code, QString *error)
{
    QString why;
    if (std::optional<Game> game = saved(code, &why))
        return game;
    *error = !why.isEmpty() ? why
        : code.isEmpty()    ? QStringLiteral("there is no saved game: the Caller (Game > Call Numbers...) and every "
                                                "export keep one.")
                            : QStringLiteral("there is no saved game %1.").arg(code);
    return std::nullopt;
}

QString callsCommand(const QString &code, QString *error)
{
    const std::optional<Game> game = chosenGame(code, error);
    return game ? gameSummary(*game) : QString();
}
