#pragma once
// The one game in play that the program's views share: the Caller, the hall display and the room server each
// hold it, and it lives (holding its game's lock) while any of them does. No view owns it alone, so a view
// closed and opened again finds it as the others left it.

#include "play/GamePlay.h"

#include <memory>

// The game in play some view holds; null when none does.
std::shared_ptr<GamePlay> gameInPlay();

// A new game in play, shared from now on by every view that asks gameInPlay(). It plays nothing until told
// what to play, so that its first view hears what it says of the game as it opens.
std::shared_ptr<GamePlay> newGameInPlay(std::function<QDateTime()> clock);
