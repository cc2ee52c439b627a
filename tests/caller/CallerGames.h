#pragma once
// Games of every kind saved for the Caller to open: own words, own pictures (real PNG files in a folder) and
// 90-ball tickets, with the calls that complete the first line of card 1-1 late.

#include "game/Game.h"

#include <QColor>
#include <QList>
#include <QString>

inline const QString GameCode = QStringLiteral("ABC234");

// The game of that kind; its pictures, for a picture game, written into `pictureFolder`, each one colour.
GameSetup setupOf(GameKindId kind, const QString &pictureFolder = {});
// An own-words game of 5x5 cards whose entries are long phrases, longer than a cell holds at a readable size.
GameSetup longPhrasesSetup();
// The colour picture `call` is painted in.
QColor pictureColour(int call);

// The calls of card 1-1's first line, in cell order, and then one call not on the card: a late claim.
QList<int> firstLineThenMore(const GameSetup &setup);
// Saves a game of `setup` with `calls` as the game played last; false when it cannot be written.
bool saveCallerGame(const GameSetup &setup, const QList<int> &calls);
