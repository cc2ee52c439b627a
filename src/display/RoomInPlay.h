#pragma once
// The room server of the game in play, shared as the game in play is (play/GameInPlay.h): the Caller makes it
// when the organiser turns the players' phones on, and the Caller and the hall display each hold it, so either
// finds the same one and the phones keep following the game while one of them is open.

#include "room/RoomServer.h"

#include <memory>

class GamePlay;

// The room server some view holds; null when none does.
std::shared_ptr<RoomServer> roomInPlay();

// The room server of `play`: the one some view holds, else a new one (not yet listening), shared from now on.
std::shared_ptr<RoomServer> roomFor(const std::shared_ptr<GamePlay> &play);
