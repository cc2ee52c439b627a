#pragma once
// The cards phones hold, dealt once and kept: card 10000-1 is dealt after the 39,999 before it, so the book keeps
// its dealer where it stopped, and cards asked for in rising order (a room's printed cards taken one after another)
// cost one pass in all.

#include "cards/GameKind.h"

#include <QHash>

#include <memory>

inline size_t qHash(CardNumber number, size_t seed = 0)
{
    return qHashMulti(seed, number.sheet, number.card);
}

class CardBook
{
public:
    // Card `number` (a valid one: sheet 1 to LastGameSheet) of the game `code` dealt with `setup`.
    const Card &card(const QString &code, const GameSetup &setup, CardNumber number);
    // Every card of `numbers`, dealt in one pass.
    void deal(const QString &code, const GameSetup &setup, QList<CardNumber> numbers);
    // Forgets the cards of every game but the one of `code` and `setup`.
    void keepOnly(const QString &code, const GameSetup &setup);

private:
    void restart(const QString &code, const GameSetup &setup);

    QString dealtCode;
    GameSetup dealtSetup;
    std::unique_ptr<SheetDealer> dealer;
    int nextSheet = 1; // the sheet the dealer deals next
    QHash<CardNumber, Card> cards;
};
