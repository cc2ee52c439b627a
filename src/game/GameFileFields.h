#pragma once
// The game file's fields, read from its directives one part at a time, and its times: what GameFile.cpp
// needs to know of each line.

#include "game/Game.h"

#include <QMultiHash>
#include <QString>

#include <optional>

namespace GameFileFields {

// A file's directives, each key's values in file order.
using Directives = QMultiHash<QString, QString>;

// A directive given once; the last one when it is given again.
std::optional<QString> single(const Directives &directives, const QString &key);

// "2026-12-13T19:01:00Z", UTC to the second; "-" for a time not known.
QString timeText(const QDateTime &time);

// The setup; a missing line is what a file of an older version meant.
bool readSetup(const Directives &directives, GameSetup *setup, QString *error);
// The secret behind the cards' check codes, the sheets made, the cards dealt to phones and the times.
bool readHistory(const Directives &directives, Game *game, QString *error);
// The own patterns kept with the game. Before the play, whose patterns they may be.
bool readOwnPatterns(const Directives &directives, Game *game, QString *error);
// The play: pattern, stages, calls and their times, winners. After the setup, which tells what they are.
bool readPlay(const Directives &directives, Game *game, QString *error);

} // namespace GameFileFields
