#pragma once
// One game's file, in the preference file's directive format ("#key value" lines), everything the game needs:
//   #code ABC234
//   #kind 75
//   #grid 5
//   #free-centre yes
//   #per-page 4
//   #secret 3f2a...9c01                 the game's own, behind its cards' check codes; none in a game made before
//   #entry banana split                 own words and pictures: one line an entry, in the list's order
//   #picture-folder /home/ann/pictures  own pictures: the folder, and each picture's sha256 and file name
//   #picture 9f86d081...0a08 banana.png
//   #made 1-40,45-50                    the sheets exported or printed, first and last when
//   #phone-card 10000-1 Anna            a card dealt to a phone, with the player's name (may be empty)
//   #made-first 2026-12-13T14:05:00Z
//   #made-last 2026-12-13T18:30:00Z
//   #own-pattern "Letter T" XXXXX/..X../..X../..X../..X..   an own pattern played or won with, as drawn
//   #pattern line
//   #stage-play off
//   #stage line
//   #calls B12 I22 N40                  a list kind keeps its calls' numbers: #calls 3 17 5
//   #call-times 2026-12-13T19:01:00Z 2026-12-13T19:01:10Z -     "-" where not known
//   #winner 12-3 17 2026-12-13T19:20:00Z line   card, calls made when complete, confirmed, pattern
//   #changed 2026-12-13T19:20:00Z
// Times are UTC to the second. A file of an older version holds only #code, #pattern and #calls: a 75-ball
// game of four cards a sheet, nothing known of its sheets or times. A pattern known neither in the file nor in
// the settings (a file of an older version, whose own pattern is gone) leaves the game playing its first
// pattern, keeping the name it was played for.

#include "game/Game.h"
#include "prefs/SaveFile.h"

#include <QString>

// NoGame: no file. Unreadable: it is there but cannot be opened. Damaged: it is not a sound game file.
enum class GameLoad { Loaded, NoGame, Unreadable, Damaged };

// Reads the game saved in `path`; when not Loaded, `game` stays as it was and `error` says why (ending in a
// full stop).
GameLoad loadGame(const QString &path, Game *game, QString *error);

// The code a file names in its #code line, even in a file that is no sound game; empty when it names none.
QString codeInFile(const QString &path);

// Replaces the file with this game; the old file stays whole unless the new one was written completely.
SaveResult saveGame(const QString &path, const Game &game);
