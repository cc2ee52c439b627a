#pragma once
// The game's jobs on the command line, `--check` and `--calls`, as texts to print: the command line itself
// reads the options and prints. Both take a saved game: the one --game names, or the one printed or played
// last.

#include "game/Game.h"

#include <QString>

#include <optional>

// What `--check` was given. An option left out is taken from the saved game.
struct CheckOptions {
    QString card;
    std::optional<QString> code;
    std::optional<QString> called;
    std::optional<QString> pattern;
};

// The card's grid and verdict, `wins` telling which (a card of a sheet never made wins nothing); `note` what the
// user should know beside it (pictures changed or gone since the sheets were made). When the options (with the
// saved game filling in those left out) make no check, an empty text and `usageError` says why in one line.
QString checkCommand(const CheckOptions &options, bool *wins, QString *usageError, QString *note);

// The saved game of `code`, or the one printed or played last when it is empty: code, pattern, calls. When
// there is none or it cannot be read, an empty text and `error` says so in one line.
QString callsCommand(const QString &code, QString *error);

// The saved game of `code`, or the one printed or played last when it is empty; nothing when there is none or
// it cannot be read, `error` saying so in one line.
std::optional<Game> chosenGame(const QString &code, QString *error);
