#pragma once
// A 75-ball game's cards, dealt from its code: the n-th card is the n-th that a GameDealer of the code deals,
// so it comes out the same on every run, and no card repeats within the game. The cards are dealt by the
// game's own rule (GameDealer.cpp) from GameRandom, both fixed for ever.

#include "cards/DealtCards.h"
#include "cards/GameRandom.h"

#include <QString>

// Deals a game's cards 1, 2, 3 ... in order; four of them make a sheet of four cards.
class GameDealer
{
public:
    explicit GameDealer(const QString &code) : random(code) {}
    BingoCard nextCard();
    BingoSheet nextSheet();

private:
    GameRandom random;
    DealtCards dealt;
};

// Sheet `number` (1 to LastGameSheet) of four cards of the game, dealt after the sheets before it.
BingoSheet gameSheet(const QString &code, int number);
