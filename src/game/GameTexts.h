#pragma once
// What is said of a saved game: the summary --calls prints, the Caller's heading, the sheets made.

#include "game/Game.h"

#include <QDateTime>
#include <QString>

// "Game ABC234\nPattern Any line (line)\n3 calls: B12 I22 N40\n": what `quillbrook --calls` prints.
QString gameSummary(const Game &game);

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

// Empty when the game's card `number` stands on a sheet that was made, or nothing is known of its sheets;
// otherwise "Sheet 9999 was not made for game ABC234: its sheets are 1-40."
QString unmadeSheetNote(const Game &game, CardNumber number);

// "ticket 3-1 (One line), ticket 7-2 (Two lines)": `winners` of `game`, each with the pattern or stage it won.
QString winnerNames(const Game &game, const QList<Winner> &winners);

// Sheets were made, but their game could not be recorded (`why` ends in a full stop): "Game ABC234 could not
// be saved, so the Caller will not offer it: its folder cannot be written to."
QString unrecordedGameNote(const QString &code, const QString &why);
