#pragma once
// The game in progress, kept in the user's data folder after every call so that nothing is lost, in the
// preference file's directive format:
//   #code ABC234
//   #pattern line
//   #calls B12 I22 N40

#include "cards/GameKind.h"

#include <QList>
#include <QString>

struct Game {
    QString code;
    GameSetup setup;
    QString pattern = QStringLiteral("line"); // its command-line name
    QList<int> calls;                         // in the order called

    const GameKind &kind() const { return kindOf(setup); }
    QList<Pattern> patterns() const { return kind().patterns(setup); }
    // The pattern played; the game's first when its name is none of them.
    Pattern currentPattern() const;

    // Draws the next call from the system's secure random source; false when every call is made.
    bool callNext();
    // False when nothing was called.
    bool undoLastCall();
};

// "quillbrook/game.txt" in the user's data folder (XDG_DATA_HOME or ~/.local/share); empty when there is none.
QString gameFilePath();

enum class GameLoad { Loaded, NoGame, Damaged };
// Reads the game saved in `path`. Damaged (with `error` saying why, ending in a full stop) for a file that is not
// a sound game file: not a regular file, too large, a bad code or pattern, calls that are no calls.
GameLoad loadGame(const QString &path, Game *game, QString *error);

// Replaces the file with this game; the old file stays whole unless the new one was written completely.
bool saveGame(const QString &path, const Game &game);

// What `quillbrook --calls` prints: the code, the pattern and the calls in order.
QString gameSummary(const Game &game);
