/*
 * Keeps the dealt cards of one game and setup at a time. keepOnly drops every card and the dealer
 * when either changes. deal moves one dealer forward through the sheets, so the dealer goes back
 * to sheet 1 only when a lower sheet is wanted. card deals through deal and returns the kept card.
 */
#include "room/CardBook.h"

#include <algorithm>

const Card &CardBook::card(const QString &code, const GameSetup &setup, CardNumber number)
{
    deal(code, setup, {number});
    return cards[number];
}

void CardBook::deal(const QString &code, const GameSetup &setup, QList<CardNumber> numbers)
{
    keepOnly(code, setup);
    numbers.removeIf([this](CardNumber number) { return cards.contains(number); });
    // Sorting by sheet lets one forward pass serve them all: sheets 5 and 3 give skip 1–2, deal 3,
    // skip 4, deal 5.
    std::sort(numbers.begin(), numbers.end(), [](CardNumber a, CardNumber b) { return a.sheet < b.sheet; });
    for (const CardNumber number : numbers) {
        if (cards.contains(number))
            continue; // a card of a sheet dealt for an earlier number
        if (!dealer || number.sheet < nextSheet)
            restart(code, setup);
        for (; nextSheet < number.sheet; ++nextSheet)
            dealer->skipSheet();
        const QList<Card> sheet = dealer->nextSheet();
        for (qsizetype at = 0; at < sheet.size(); ++at)
            if (numbers.contains(CardNumber{number.sheet, int(at) + 1}))
                cards.insert({number.sheet, int(at) + 1}, sheet[at]);
        ++nextSheet;
    }
}

void CardBook::keepOnly(const QString &code, const GameSetup &setup)
{
    if (code == dealtCode && setup == dealtSetup)
        return;
    dealtCode = code;
    dealtSetup = setup;
    cards.clear();
    dealer.reset();
}

void CardBook::restart(const QString &code, const GameSetup &setup)
{
    dealer = kindOf(setup).dealer(code, setup);
    nextSheet = 1;
}
