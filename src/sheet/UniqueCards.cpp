#include "sheet/UniqueCards.h"

#include <QHashFunctions>

namespace {
// Two fair deals of the same card are a chance of about one in 10^26; this many in a row means the source
// only repeats itself and would never give a new card.
constexpr int RepeatsBeforeGivingUp = 1000;
} // namespace

size_t UniqueCards::CardHash::operator()(const BingoCard &card) const
{
    return qHashBits(card.cells.data(), sizeof card.cells);
}

bool UniqueCards::nextSheet(BingoSheet *sheet)
{
    for (BingoCard &card : sheet->cards) {
        int repeats = 0;
        do {
            if (repeats++ == RepeatsBeforeGivingUp)
                return false;
            card = DealCard(random);
        } while (!dealt.insert(card).second);
    }
    return true;
}
