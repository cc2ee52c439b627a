#pragma once
// The saved games: one file a game, "quillbrook/games/CODE.txt" in the user's data folder (XDG_DATA_HOME or
// ~/.local/share), made when the game's sheets are first exported or printed (or the Caller starts it) and
// kept after every change. The current game is the one printed or played last. The single game.txt and
// last-export.txt of older versions are taken over into the folder once.

#include "game/GameFile.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Empty when there is no data folder.
QString gamesFolder();
QString savedGamePath(const QString &code);

struct SavedGame {
    QString path;
    GameLoad state = GameLoad::NoGame;
    QString error; // why, when Unreadable or Damaged
    // Loaded: the game. Otherwise the code its file's name gives (when it gives one) and, as `changed`, the time
    // the file was last written.
    Game game;
    QDateTime written; // the file's own time: of two games changed in the same second, the one written last
};

// Every saved game, newest first. When the folder is there but cannot be read, none and `error` says why
// (ending in a full stop).
QList<SavedGame> savedGames(QString *error);
// The game printed or played last, whatever its state; state NoGame when there is none.
SavedGame currentGame(QString *error);
// The saved game of `code`; state NoGame when there is none.
SavedGame savedGame(const QString &code);
// The newest game whose sheets were made and that has no calls yet, other than `except`; empty when none.
QString newestUnplayedCode(const QString &except);

// Sheets exported or printed: first to first + count - 1 of the game `code` dealt with `setup`.
struct PrintedSheets {
    QString code;
    GameSetup setup;
    int first = 1;
    int count = 1;
    QByteArray secret{}; // the secret their check codes came from; none when they carry no codes
};

// True when `a` and `b` deal and number the same cards under one code: they differ at most in how the cards
// are laid out on a page (strips a page, the pictures' names under them, where the pictures' folder is).
bool dealsSameCards(const GameSetup &a, const GameSetup &b);

// The secret behind the check codes of sheets about to be made of the game `code` dealt with `setup`: the one its
// file keeps or, for a game without a file, a fresh one in a new file made now, so that it is kept before any
// sheet carries it (`fileMade` says so). Empty when the game has none (it was made before check codes), deals
// other cards, or its file cannot be read or made: those sheets carry no codes.
QByteArray secretForSheets(const QString &code, const GameSetup &setup, bool *fileMade);

// Takes away the file of the game `code` while nothing is recorded in it yet: the file secretForSheets() made
// for sheets that were not made after all.
void forgetUnmadeGame(const QString &code);

// Records in their game's file that `sheets` were made at `now`, making the file with their secret the first
// time. Sheets dealt otherwise than the game's are refused. False when they could not be recorded, `error`
// saying why (ending in a full stop).
bool recordPrintedSheets(const PrintedSheets &sheets, const QDateTime &now, QString *error);

// Saves the game the Caller plays, changed at `now`, first taking into it the sheets its file says were made
// and the secret their check codes came from (an export may have added some, or made the file, meanwhile).
SaveResult keepGame(Game *game, const QDateTime &now);

// Moves a damaged file aside in its folder under a name that says so: "ABC234-damaged-2026-12-13.txt". The
// new path; empty when it could not be moved.
QString moveDamagedAside(const QString &path, const QDateTime &now);
