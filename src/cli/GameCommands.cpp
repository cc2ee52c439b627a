#include "cli/GameCommands.h"

#include "cards/CardCheck.h"
#include "cards/GameCode.h"
#include "game/GameFile.h"

#include <QDir>
#include <QStringList>

namespace {

QString unreadable(const QString &gamePath, const QString &why)
{
    return QStringLiteral("the saved game %1 cannot be read: %2").arg(QDir::toNativeSeparators(gamePath), why);
}

// "--called LIST and --pattern NAME"
QString listed(const QStringList &options)
{
    return options.size() < 2
        ? options.join(QString())
        : options.mid(0, options.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + options.last();
}

} // namespace

QString checkCommand(const CheckOptions &options, const QString &gamePath, bool *wins, QString *usageError)
{
    QString why;
    Game game;
    const CardNumber card = game.kind().readCardNumber(game.setup, options.card, &why);
    if (card.sheet == 0) {
        *usageError = QStringLiteral("--check: ") + why;
        return {};
    }
    if (options.code) {
        game.code = readGameCode(*options.code, &why);
        if (game.code.isEmpty()) {
            *usageError = QStringLiteral("--game: ") + why;
            return {};
        }
    }
    if (options.called && !game.kind().readCalls(game.setup, *options.called, &game.calls, &why)) {
        *usageError = QStringLiteral("--called: ") + why;
        return {};
    }
    if (options.pattern) {
        const Pattern *named = patternNamed(game.patterns(), *options.pattern);
        if (!named) {
            *usageError = QStringLiteral("--pattern: \"%1\" is none of %2.")
                              .arg(*options.pattern, patternCliNames(game.patterns()).join(QStringLiteral(", ")));
            return {};
        }
        game.pattern = named->cliName;
    }

    // What is left out comes from the saved game, which must then be the game checked.
    QStringList leftOut;
    if (!options.code)
        leftOut << QStringLiteral("--game CODE");
    if (!options.called)
        leftOut << QStringLiteral("--called LIST");
    if (!options.pattern)
        leftOut << QStringLiteral("--pattern NAME");
    if (!leftOut.isEmpty()) {
        Game saved;
        switch (loadGame(gamePath, &saved, &why)) {
        case GameLoad::NoGame:
            *usageError = QStringLiteral("there is no saved game, so give %1").arg(listed(leftOut));
            return {};
        case GameLoad::Damaged:
            *usageError = unreadable(gamePath, why);
            return {};
        case GameLoad::Loaded:
            break;
        }
        if (options.code && saved.code != game.code) {
            *usageError =
                QStringLiteral("the saved game is %1, not %2, so give %3").arg(saved.code, game.code, listed(leftOut));
            return {};
        }
        game.code = saved.code;
        if (!options.called)
            game.calls = saved.calls;
        if (!options.pattern)
            game.pattern = saved.pattern;
    }
    return checkReport(game.code, game.setup, card, game.calls, game.currentPattern(), wins);
}

QString callsCommand(const QString &gamePath, QString *error)
{
    Game game;
    QString why;
    switch (loadGame(gamePath, &game, &why)) {
    case GameLoad::Loaded:
        return gameSummary(game);
    case GameLoad::NoGame:
        *error = QStringLiteral("there is no saved game: the Caller (Game > Call Numbers...) keeps one.");
        break;
    case GameLoad::Damaged:
        *error = unreadable(gamePath, why);
        break;
    }
    return {};
}
