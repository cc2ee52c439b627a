#include "caller/GameChoice.h"

#include "text/QuotedText.h"

#include "cards/CheckCode.h"
#include "cards/GameCode.h"
#include "outside/Outside.h"

#include <QCoreApplication>

namespace {

// The messages below quote the names of files and what was read from them.

QString unreadableFolderMessage(const QString &folder, const QString &why)
{
    return QCoreApplication::translate("GameChoice", "The saved games in \"%1\" cannot be read: %2")
        .arg(quotablePath(folder), why);
}

QString unreadableGameMessage(const QString &path, const QString &why)
{
    return QCoreApplication::translate("GameChoice", "The saved game in \"%1\" cannot be read: %2")
        .arg(quotablePath(path), why);
}

QString damagedGameMessage(const QString &path, const QString &why, const QString &movedTo)
{
    const QString where = movedTo.isEmpty()
        ? QCoreApplication::translate("GameChoice", "It could not be moved aside.")
        : QCoreApplication::translate("GameChoice", "It was moved to \"%1\".").arg(quotablePath(movedTo));
    //: %2 is why the game cannot be used, %3 where its file went: each a sentence of its own
    return QCoreApplication::translate("GameChoice",
                                       "The saved game in \"%1\" cannot be used: %2 %3 A new game begins.")
        .arg(quotablePath(path), why, where);
}

// Tells the user why `saved` cannot be played, moving a damaged file aside; the code it was for, when one can
// be read, for the new game to offer.
QString setAside(QWidget *parent, const SavedGame &saved)
{
    if (saved.state == GameLoad::Unreadable) {
        outside().message(parent, unreadableGameMessage(saved.path, saved.error));
        return {};
    }
    QString code = codeInFile(saved.path);
    if (code.isEmpty())
        code = saved.game.code; // from the file's name
    const QString movedTo = moveDamagedAside(saved.path, outside().now());
    outside().message(parent, damagedGameMessage(saved.path, saved.error, movedTo));
    return movedTo.isEmpty() ? QString() : code;
}

// The code of a new game, asked until the user types one or cancels.
bool askGameCode(QWidget *parent, QString proposed, QString *code)
{
    for (;;) {
        QString typed;
        if (!outside().getText(parent, QCoreApplication::translate("GameChoice", "New Game"),
                               QCoreApplication::translate("GameChoice", "Code of the new game:"), proposed, &typed))
            return false;
        QString error;
        *code = readGameCode(typed, &error);
        if (!code->isEmpty())
            return true;
        outside().message(parent, error);
        proposed = typed;
    }
}

} // namespace

std::optional<Game> startingGame()
{
    QString folderError;
    const SavedGame current = currentGame(&folderError);
    if (!folderError.isEmpty())
        outside().message(nullptr, unreadableFolderMessage(gamesFolder(), folderError));
    if (current.state == GameLoad::Loaded)
        return current.game;
    const QString offered = current.state == GameLoad::NoGame ? QString() : setAside(nullptr, current);
    return askNewGame(nullptr, offered, QString());
}

std::optional<Game> askNewGame(QWidget *parent, const QString &offered, const QString &except)
{
    QString proposed = offered;
    if (proposed.isEmpty())
        proposed = newestUnplayedCode(except); // read now: sheets may have been printed since the Caller opened
    if (proposed.isEmpty())
        proposed = newGameCode();
    for (;;) {
        QString code;
        if (!askGameCode(parent, proposed, &code))
            return std::nullopt;
        const SavedGame saved = savedGame(code);
        if (saved.state == GameLoad::Loaded)
            return saved.game;
        if (saved.state == GameLoad::NoGame || !setAside(parent, saved).isEmpty()) {
            Game game;
            game.code = code;
            game.secret = newGameSecret(); // saved with its first call, unless an export makes its file first
            return game;
        }
        proposed = code;
    }
}

std::optional<QList<SavedGame>> savedGamesTold(QWidget *parent)
{
    QString folderError;
    const QList<SavedGame> games = savedGames(&folderError);
    if (folderError.isEmpty())
        return games;
    outside().message(parent, unreadableFolderMessage(gamesFolder(), folderError));
    return std::nullopt;
}

std::optional<Game> openSavedGame(QWidget *parent, const QString &code)
{
    const SavedGame saved = savedGame(code);
    if (saved.state == GameLoad::Loaded)
        return saved.game;
    if (saved.state != GameLoad::NoGame)
        setAside(parent, saved);
    return std::nullopt;
}
