#pragma once
// A game's report as one PDF: its code, kind and sheets made, the calls in order with their times, and the
// winners. It is written from a game as its saved file holds it.

#include "game/Game.h"

#include <QString>

// Writes the report of `game` into the PDF `file`, which appears complete or not at all and never replaces
// anything but a regular file. On failure returns false with a message for the user in *error.
bool writeGameReport(const QString &file, const Game &game, QString *error);

// "13 Dec 2026 19:01:10" in local time, as the user's locale writes a date and time; or "not known".
QString reportTimeText(const QDateTime &time);
