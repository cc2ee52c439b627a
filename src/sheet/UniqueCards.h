#pragma once

#include "sheet/Dealing.h"

#include <unordered_set>

// Deals sheets whose cards were not dealt before by this dealer: a card that repeats is dealt again.
class UniqueCards
{
public:
    explicit UniqueCards(RandomSource &random) : random(random) {}

    // False only when the source keeps repeating itself (a broken or scripted source), so no sheet came out.
    bool nextSheet(BingoSheet *sheet);

private:
    struct CardHash {
        size_t operator()(const BingoCard &card) const;
    };

    RandomSource &random;
    std::unordered_set<BingoCard, CardHash> dealt;
};
