#pragma once
// The customary British bingo calls of the numbers 1 to 90, as a caller says them before the number.

#include "cards/GameSetup.h"

#include <QString>

// Whether the game's calls have customary calls: only 90-ball numbers do.
bool hasTraditionalCalls(const GameSetup &setup);

// "Two little ducks, 22"; an empty string for a number outside 1 to 90.
QString traditionalCall(int number);
