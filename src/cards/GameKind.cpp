/*
 * Holds what all game kinds share: the nouns used in messages, joining calls into text, reading
 * "sheet-card" numbers with range messages, finding a kind by id or by name, dealing one card by
 * its number, and drawing a random uncalled call. gameKind indexes a static table, built on first
 * use, of the four kinds defined elsewhere. gameCard deals every sheet before the wanted one,
 * because each sheet depends on those dealt before it.
 */
#include "cards/GameKind.h"

#include "cards/CalledSet.h"
#include "text/QuotedText.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>

// Each kind's table lives in a file of its own.
const GameKind &numbers75Kind();
const GameKind &numbers90Kind();
const GameKind &ownWordsKind();
const GameKind &ownPicturesKind();

QString GameKind::cardNoun() const
{
    return QCoreApplication::translate("GameKind", "card");
}

QString GameKind::cardsNoun() const
{
    return QCoreApplication::translate("GameKind", "cards");
}

QString GameKind::sheetNoun() const
{
    //: A page of cards, as one number counts them.
    return QCoreApplication::translate("GameKind", "sheet");
}

QString GameKind::sheetsNoun() const
{
    return QCoreApplication::translate("GameKind", "sheets");
}

QString GameKind::callList(const GameSetup &setup, const QList<int> &calls) const
{
    QStringList texts;
    for (const int call : calls)
        texts << callText(setup, call);
    // Calls are joined with single spaces, in the order given.
    return texts.join(u' ');
}

CardNumber GameKind::readCardNumber(const GameSetup &setup, const QString &typed, QString *error) const
{
    // At most nine digits keep toInt within int. "12 - 3", for example, reads as sheet 12, card 3.
    static const QRegularExpression form(QStringLiteral("^\\s*([0-9]{1,9})\\s*-\\s*([0-9]{1,9})\\s*$"));
    const QRegularExpressionMatch match = form.match(typed);
    // Both numbers are 0 without a match, and the first branch below reports that case before any
    // range test.
    const int sheet = match.hasMatch() ? match.captured(1).toInt() : 0;
    const int card = match.hasMatch() ? match.captured(2).toInt() : 0;
    const int cards = cardsPerSheet(setup);
    const QString noun = cardNoun();
    const QString shown = quotable(typed);
    if (!match.hasMatch())
        //: %2 is "card" or "ticket", %3 "sheet" or "strip".
        *error = QCoreApplication::translate("GameKind",
                                             "\"%1\" is not a %2 number: write the %3 and the %2, as in "
                                             "12-3.")
                     .arg(shown, noun, sheetNoun());
    else if (sheet < 1 || sheet > LastGameSheet)
        //: %2 is "card" or "ticket", %3 "sheets" or "strips".
        *error = QCoreApplication::translate("GameKind", "\"%1\" is not a %2 number: %3 are numbered 1 to %4.")
                     .arg(shown, noun, sheetsNoun())
                     .arg(LastGameSheet);
    else if (card < 1 || card > cards)
        //: %2 is "card" or "ticket", %3 "sheet" or "strip".
        *error = cards == 1 ? QCoreApplication::translate("GameKind",
                                                          "\"%1\" is not a %2 number: each %3 holds one "
                                                          "%2, so it ends in -1.")
                                  .arg(shown, noun, sheetNoun())
                            //: %2 is "card" or "ticket".
                            : QCoreApplication::translate("GameKind",
                                                          "\"%1\" is not a %2 number: the %2 after the "
                                                          "dash is 1 to %3.")
                                  .arg(shown, noun)
                                  .arg(cards);
    else
        return {sheet, card};
    // Every error branch reaches here and returns a default CardNumber.
    return {};
}

const GameKind &gameKind(GameKindId id)
{
    // In the order of GameKindId.
    static const GameKind *const kinds[] = {&numbers75Kind(), &numbers90Kind(), &ownWordsKind(), &ownPicturesKind()};
    return *kinds[int(id)];
}

QList<GameKindId> gameKinds()
{
    return {GameKindId::Numbers75, GameKindId::Numbers90, GameKindId::Words, GameKindId::Pictures};
}

bool gameKindNamed(const QString &id, GameKindId *kind)
{
    for (const GameKindId each : gameKinds()) {
        // The name is compared case-insensitively with each kind's id, in gameKinds order; on no
        // match, `kind` is left as it was.
        if (gameKind(each).id().compare(id, Qt::CaseInsensitive) == 0) {
            *kind = each;
            return true;
        }
    }
    return false;
}

Card gameCard(const QString &code, const GameSetup &setup, CardNumber number)
{
    const std::unique_ptr<SheetDealer> dealer = kindOf(setup).dealer(code, setup);
    // Sheets 1 to number.sheet - 1 are skipped in order; card numbers count from 1, hence
    // number.card - 1 below.
    for (int sheet = 1; sheet < number.sheet; ++sheet)
        dealer->skipSheet();
    return dealer->nextSheet().at(number.card - 1);
}

int drawCall(const QList<int> &calls, int callCount)
{
    const CalledSet called(calls);
    QList<int> left;
    for (int call = 1; call <= callCount; ++call)
        if (!called.contains(call))
            left << call;
    // Returns 0 when every call from 1 to callCount is taken. Otherwise each remaining call is
    // equally likely: with 75 calls and 74 made, it is the one left.
    return left.isEmpty() ? 0 : left[int(QRandomGenerator::system()->bounded(quint32(left.size())))];
}

int perPageDefault(const GameKind &kind)
{
    const QList<int> choices = kind.perPageChoices();
    // Four per page when the kind offers it; otherwise the kind's first choice.
    return choices.contains(4) ? 4 : choices.first();
}
