#include "cards/GameDealer.h"

#include <QRegularExpression>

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

BingoSheet GameDealer::nextSheet()
{
    BingoSheet sheet;
    for (BingoCard &card : sheet.cards)
        do
            card = dealCard(random);
        while (!dealt.insert(card));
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

QString cardNumberText(CardNumber number)
{
    return QString::number(number.sheet) + u'-' + QString::number(number.card);
}

CardNumber readCardNumber(const QString &typed, QString *error)
{
    static const QRegularExpression form(QStringLiteral("^\\s*([0-9]{1,9})\\s*-\\s*([0-9]{1,9})\\s*$"));
    const QRegularExpressionMatch match = form.match(typed);
    const int sheet = match.hasMatch() ? match.captured(1).toInt() : 0;
    const int card = match.hasMatch() ? match.captured(2).toInt() : 0;
    if (!match.hasMatch())
        *error = QStringLiteral("\"%1\" is not a card number: write the sheet and the card, as in 12-3.").arg(typed);
    else if (sheet < 1 || sheet > LastGameSheet)
        *error =
            QStringLiteral("\"%1\" is not a card number: sheets are numbered 1 to %2.").arg(typed).arg(LastGameSheet);
    else if (card < 1 || card > 4)
        *error = QStringLiteral("\"%1\" is not a card number: the card after the dash is 1 to 4.").arg(typed);
    else
        return {sheet, card};
    return {};
}

BingoCard gameCard(const QString &code, CardNumber number)
{
    return gameSheet(code, number.sheet).cards[number.card - 1];
}
