#pragma once
// What is said of a saved game: the summary --calls prints, the Caller's heading, the sheets made.

#include "game/Game.h"
#include "game/GameLibrary.h"

#include <QDateTime>
#include <QString>

// "Card" of "card": a noun that begins a sentence.
QString capitalised(const QString &word);

// "Game ABC234\nPattern Any line (line)\n3 calls: B12 I22 N40\n": what `quillbrook --calls` prints, with
// gonePatternNote() after the pattern when there is one.
QString gameSummary(const Game &game);

// Empty unless the game is played for a pattern that is none of its patterns (an own pattern gone with the
// settings, its file of an older version that did not keep it): `Game PAT234 is played for the pattern "Letter
// T", which is no longer among the patterns: it goes on with Any line.`
QString gonePatternNote(const Game &game);

// "Game ABC234 · sheets 1-5 printed today · no calls yet", as of `now`.
QString gameHeadline(const Game &game, const QDateTime &now);

// "today", "yesterday" or "on 13 Dec 2026": the day of `time` as of `now`.
QString dayText(const QDateTime &time, const QDateTime &now);

// "13 Dec 2026 19:20", in local time.
QString dateTimeText(const QDateTime &time);

// "1-40,45-50", or "none recorded".
QString sheetsMadeText(const Game &game);

// "no calls yet", "1 call", "17 calls".
QString callCountText(qsizetype count);
// "12 calls", or "All numbers called." once every call is made: the count the Caller and the hall display show.
QString callProgressText(const Game &game);

// Empty when the game's card `number` stands on a sheet that was made or was dealt to a phone, or nothing is
// known of its sheets;
// otherwise "Sheet 9999 was not made for game ABC234: its sheets are 1-40."
QString unmadeSheetNote(const Game &game, CardNumber number);

// "ticket 3-1 (One line), ticket 7-2 (Two lines)": `winners` of `game`, each with the pattern or stage it won.
QString winnerNames(const Game &game, const QList<Winner> &winners);

// Sheets were made, but could not be recorded in their game's file (`why` ends in a full stop). Of a game with no
// sound file: "Game ABC234 could not be saved, so the Caller will not offer it: its folder could not be made."
// Of a game whose file holds it (`gameKept`), which the Caller offers all the same: "Game ABC234 is saved and the
// Caller offers it, but its sheets 41-45 could not be recorded in it, so their cards will be taken as not made:
// its file is held by "quillbrook" (process 1234)."
QString unrecordedGameNote(const PrintedSheets &sheets, bool gameKept, const QString &why);
