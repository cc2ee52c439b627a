#include "cli/GameCommands.h"

#include "text/QuotedText.h"

#include "cards/CardCheck.h"
#include "cards/GameCode.h"
#include "game/GameLibrary.h"
#include "game/GameTexts.h"
#include "prefs/PrefModule.h"
#include "sheet/PictureChanges.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The messages below quote the names of files and what was read from them.

QString unreadableGame(const QString &gamePath, const QString &why)
{
    return QCoreApplication::translate("CommandLine", "the saved game %1 cannot be read: %2")
        .arg(quotablePath(gamePath), why);
}

QString unreadableFolder(const QString &folder, const QString &why)
{
    return QCoreApplication::translate("CommandLine", "the saved games in %1 cannot be read: %2")
        .arg(quotablePath(folder), why);
}

// "--called LIST and --pattern NAME"
QString listed(const QStringList &options)
{
    return options.size() < 2 ? options.join(QString())
                              : QCoreApplication::translate("CommandLine", "%1 and %2")
                                    .arg(options.mid(0, options.size() - 1).join(QStringLiteral(", ")), options.last());
}

// "The newest saved games are ABC234, 7XK2MQ and QQQ222.", for one who mistyped a code; empty when there is no
// saved game.
QString newestCodes()
{
    constexpr int Shown = 3;
    QString ignored;
    QStringList codes;
    for (const SavedGame &saved : savedGames(&ignored))
        if (!saved.game.code.isEmpty() && codes.size() < Shown)
            codes << saved.game.code;
    if (codes.isEmpty())
        return {};
    return codes.size() == 1
        ? QCoreApplication::translate("CommandLine", "The only saved game is %1.").arg(codes.first())
        : QCoreApplication::translate("CommandLine", "The newest saved games are %1.").arg(listed(codes));
}

// "there is no saved game ZZZ234. The newest saved games are ABC234 and 7XK2MQ."
QString noSavedGame(const QString &code)
{
    const QString newest = newestCodes();
    return newest.isEmpty()
        ? QCoreApplication::translate("CommandLine", "there is no saved game %1.").arg(code)
        //: %2 names the newest saved games.
        : QCoreApplication::translate("CommandLine", "there is no saved game %1. %2").arg(code, newest);
}

// No saved game of `code` (or none at all, for an empty one) gives what was left out.
QString nothingToTake(const QString &code, const QStringList &leftOut)
{
    if (code.isEmpty())
        return QCoreApplication::translate("CommandLine", "there is no saved game, so give %1").arg(listed(leftOut));
    const QString newest = newestCodes();
    if (newest.isEmpty())
        return QCoreApplication::translate("CommandLine", "there is no saved game %1, so give %2")
            .arg(code, listed(leftOut));
    //: %3 names the newest saved games.
    return QCoreApplication::translate("CommandLine", "there is no saved game %1, so give %2. %3")
        .arg(code, listed(leftOut), newest);
}

// Why `typed` names no pattern of `game`: an own pattern of that name is drawn for cards of another size, or
// it is none of the game's.
QString unknownPattern(const Game &game, const QString &typed)
{
    const Grid grid = game.kind().grid(game.setup);
    for (const OwnPattern &own : prefModule.ownPatterns)
        if (own.name.compare(typed, Qt::CaseInsensitive) == 0 && (own.size != grid.columns || own.size != grid.rows))
            return QCoreApplication::translate("CommandLine",
                                               "\"%1\" is a pattern for %2x%2 cards, not for the cards of game %3.")
                .arg(quotable(typed))
                .arg(own.size)
                .arg(game.code);
    return QCoreApplication::translate("CommandLine", "\"%1\" is none of %2.")
        .arg(quotable(typed), patternCliNames(game.patterns()).join(QStringLiteral(", ")));
}

// A card of a sheet never made, as it would be dealt: its calls marked, and no verdict, for nobody holds it.
QString unmadeCardText(const Game &game, CardNumber number)
{
    const Card card = gameCard(game.code, game.setup, number);
    CardCheck check = checkCard(card, game.calls, game.currentPattern());
    check.winningCells = 0;
    return cardGridText(game.setup, card, check)
        //: The key under a card printed in a terminal; keep the brackets, n and ** as they are.
        + (card.grid.free ? QCoreApplication::translate("CommandLine", "(n) called  ** free")
                          : QCoreApplication::translate("CommandLine", "(n) called"))
        + u'\n';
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
            *usageError = QCoreApplication::translate("CommandLine", "--game: %1").arg(why);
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
    const bool codeUnsaved = options.code && !found && why.isEmpty();
    if (!why.isEmpty() && !leftOut.isEmpty()) {
        *usageError = why;
        return {};
    }
    if (found)
        game = *found;
    else if (!leftOut.isEmpty()) {
        *usageError = nothingToTake(options.code ? game.code : QString(), leftOut);
        return {};
    }
    // Without a saved game of the code given, the options are read as for numbers 1-75; where they are none,
    // the code is more likely mistyped than they are.
    const auto refuse = [&](const QString &reason) {
        *usageError = codeUnsaved && !newestCodes().isEmpty() ? noSavedGame(game.code) : reason;
        return QString();
    };

    const CardNumber card = game.kind().readCardNumber(game.setup, options.card, &why);
    if (card.sheet == 0)
        return refuse(QCoreApplication::translate("CommandLine", "--check: %1").arg(why));
    if (options.called && !game.kind().readCalls(game.setup, *options.called, &game.calls, &why))
        return refuse(QCoreApplication::translate("CommandLine", "--called: %1").arg(why));
    if (options.pattern) {
        const QList<Pattern> patterns = game.patterns(); // the pattern found points into it
        const Pattern *named = patternNamed(patterns, *options.pattern);
        if (!named)
            return refuse(QCoreApplication::translate("CommandLine", "--pattern: %1")
                              .arg(unknownPattern(game, *options.pattern)));
        game.pattern = named->cliName;
        game.stagePlay = false; // the pattern given is the one checked
    }
    if (game.kind().entrySource() == EntrySource::PictureFolder)
        *note = changedGamePictures(game.setup);
    // Nobody holds a card of a sheet never made: that is all there is to say of it.
    if (const QString unmade = unmadeSheetNote(game, card); !unmade.isEmpty()) {
        *wins = false;
        return unmade + u'\n' + unmadeCardText(game, card);
    }
    return checkReport(game.code, game.setup, card, game.calls, game.currentPattern(), wins);
}

std::optional<Game> chosenGame(const QString &code, QString *error)
{
    QString why;
    if (std::optional<Game> game = saved(code, &why))
        return game;
    *error = !why.isEmpty() ? why
        //: "Game > Call Numbers..." is the menu item that opens the Caller.
        : code.isEmpty()
        ? QCoreApplication::translate("CommandLine",
                                      "there is no saved game: the Caller (Game > Call Numbers...) and "
                                      "every export keep one.")
        : QCoreApplication::translate("CommandLine", "there is no saved game %1.").arg(code);
    return std::nullopt;
}

QString callsCommand(const QString &code, QString *error)
{
    const std::optional<Game> game = chosenGame(code, error);
    return game ? gameSummary(*game) : QString();
}
