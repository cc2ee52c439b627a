#include "cards/GameDealer.h"

#include <algorithm>
#include <numeric>

namespace {

// A game's card, dealt by the game's own rule rather than the sheet window's, so that no change there can
// alter a printed game: each column's fifteen numbers shuffled from the top down (Fisher-Yates, swapping
// place i with place below(i + 1) for i = 14 to 1), its first five from top to bottom, the centre free.
BingoCard dealCard(GameRandom &random)
{
    BingoCard card;
    for (int column = 0; column < 5; ++column) {
        std::array<int32_t, 15> numbers;
        std::iota(numbers.begin(), numbers.end(), lowestNumber(column));
        for (quint32 i = 14; i > 0; --i)
            std::swap(numbers[i], numbers[random.below(i + 1)]);
        std::copy_n(numbers.begin(), 5, card.cells[column].begin());
    }
    card.cells[FreeColumn][FreeRow] = 0;
    return card;
}

} // namespace

BingoCard GameDealer::nextCard()
{
    BingoCard card;
    do
        card = dealCard(random);
    while (!dealt.insert(card));
    return card;
}

BingoSheet GameDealer::nextSheet()
{
    BingoSheet sheet;
    for (BingoCard &card : sheet.cards)
        card = nextCard();
    return sheet;
}

BingoSheet gameSheet(const QString &code, int number)
{
    GameDealer dealer(code);
    BingoSheet sheet;
    for (int n = 1; n <= number; ++n)
        sheet = dealer.nextSheet();
    return sheet;
}
