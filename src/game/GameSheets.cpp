/*
 * Deals a game's sheets from its code and reads card numbers typed as sheet-dash-card. gameSheet
 * makes a fresh GameDealer for the code and deals sheets one by one up to `number`, keeping the
 * last. gameCard takes one of that sheet's four cards.
 */
#include "game/GameSheets.h"

#include <QRegularExpression>

BingoSheet GameDealer::nextSheet()
{
    BingoSheet sheet;
    // Only a source that keeps repeating itself fails here; SplitMix64 does not.
    [[maybe_unused]] const bool dealt = cards.nextSheet(&sheet);
    Q_ASSERT(dealt);
    return sheet;
}

// Each call costs `number` deals: sheet 40 deals 40 sheets. A number below 1 deals none and
// returns a default sheet.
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

// At most nine digits per part keeps toInt in range. "12 - 3" reads as {12, 3}; "12-5" fails on
// the card and "0-1" on the sheet. `error` is written only on failure.
CardNumber readCardNumber(const QString &typed, QString *error)
{
    static const QRegularExpression form(QStringLiteral("^\\s*([0-9]{1,9})\\s*-\\s*([0-9]{1,9})\\s*$"));
    const QRegularExpressionMatch match = form.match(typed);
    const int sheet = match.hasMatch() ? match.captured(1).toInt() : 0;
    const int card = match.hasMatch() ? match.captured(2).toInt() : 0;
    if (!match.hasMatch())
        *error = QStringLiteral("\"%1\" is not a card number: write the sheet and the card, as in 12-3.").arg(typed);
    else if (sheet < 1 || sheet > LastGameSheet)
        *error = QStringLiteral("\"%1\" is not a card number: sheets are numbered 1 to %2.").arg(typed).arg(LastGameSheet);
    else if (card < 1 || card > 4)
        *error = QStringLiteral("\"%1\" is not a card number: the card after the dash is 1 to 4.").arg(typed);
    else
        return {sheet, card};
    // A failed read returns a default CardNumber, so callers must go by `error`.
    return {};
}

BingoCard gameCard(const QString &code, CardNumber number)
{
    // number.card is 1 to 4, so subtracting one indexes the sheet's cards.
    return gameSheet(code, number.sheet).cards[number.card - 1];
}
