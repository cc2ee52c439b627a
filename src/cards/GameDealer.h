#pragma once
// A game's sheets, dealt from its code: sheet n is the n-th sheet that a GameDealer of the code deals, so it
// comes out the same on every run, and no card repeats within the game. The cards are dealt by the game's own
// rule (GameDealer.cpp) from GameRandom, both fixed for ever.

#include "cards/DealtCards.h"
#include "cards/GameRandom.h"

#include <QString>

// The highest sheet number a game has.
inline constexpr int LastGameSheet = 10000;

// Deals a game's sheets 1, 2, 3 ... in order.
class GameDealer
{
public:
    explicit GameDealer(const QString &code) : random(code) {}
    BingoSheet nextSheet();

private:
    GameRandom random;
    DealtCards dealt;
};

// Sheet `number` (1 to LastGameSheet) of the game, dealt after the sheets before it.
BingoSheet gameSheet(const QString &code, int number);

// "12-3": card 3 of sheet 12. Cards are 1 top left, 2 top right, 3 bottom left, 4 bottom right.
struct CardNumber {
    int sheet = 0;
    int card = 0;
    bool operator==(const CardNumber &) const = default;
};

QString cardNumberText(CardNumber number);
// The card number a user typed (spaces around it ignored); on a typing that is none, sheet 0 and `error`
// says why.
CardNumber readCardNumber(const QString &typed, QString *error);

BingoCard gameCard(const QString &code, CardNumber number);
