#pragma once
// Which game the Caller plays: the saved game printed or played last, a new game whose code the user gives,
// or a saved game picked from the list. A saved file that cannot be used is said so; a damaged one is moved
// aside first.

#include "game/GameLibrary.h"

#include <optional>

class QWidget;

// The game printed or played last; when there is none that can be used, a new game asked for. Nothing when
// the user cancelled.
std::optional<Game> startingGame();

// A new game, its code asked for: `offered` filled in, else the newest printed game without calls other than
// `except`, else a fresh code. A code of a saved game opens that game. Nothing when the user cancelled.
std::optional<Game> askNewGame(QWidget *parent, const QString &offered, const QString &except);

// The saved games, newest first; nothing when their folder cannot be read (the user is told why).
std::optional<QList<SavedGame>> savedGamesTold(QWidget *parent);

// The saved game of `code`; nothing when its file cannot be used (the user is told why).
std::optional<Game> openSavedGame(QWidget *parent, const QString &code);
