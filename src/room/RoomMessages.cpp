/*
 * Builds every message the room server sends to phones as compact JSON text. card() and you() make
 * objects that state() and youMessage() then embed, and the other functions make whole messages.
 * Words for the player are translated here under the RoomMessages context, so a message carries
 * its own readable text beside its protocol word, as a refusal does beside its reason.
 */
#include "room/RoomMessages.h"

#include "cards/CheckCode.h"
#include "game/GameTexts.h"
#include "play/GamePlay.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

QString text(const QJsonObject &object)
{
    // The compact form has no line breaks or spaces between tokens, so the whole message goes out
    // as one short text frame.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Lists the cells set in `cells` that lie below `count`, never past bit 31. For cells 0b101 and
// count 9 the list is [0, 2].
QJsonArray cellNumbers(CellSet cells, int count)
{
    QJsonArray numbers;
    for (int cell = 0; cell < count && cell < 32; ++cell)
        if (cells & (CellSet(1) << cell))
            numbers.append(cell);
    return numbers;
}

QString stateOf(ClaimState state)
{
    switch (state) {
    case ClaimState::Wins:
        // A claim that Wins is told as "checking" because verdict() gives it the words saying the
        // caller is looking at it.
        return QStringLiteral("checking");
    case ClaimState::NotYet:
        return QStringLiteral("notyet");
    case ClaimState::NotMade:
        return QStringLiteral("notmade");
    case ClaimState::Confirmed:
        return QStringLiteral("confirmed");
    case ClaimState::Rejected:
        return QStringLiteral("rejected");
    }
    // Reached only for a value outside the enum's named ones, which is then sent as an empty
    // state.
    return {};
}

QString refusalText(const QString &reason)
{
    // Maps a protocol reason to words for the player. Any reason not listed here, "bad" among
    // them, gets the advice to reload.
    if (reason == u"key")
        return QCoreApplication::translate(
            "RoomMessages", "This join address is not for the game on the screen: scan the code on the screen again.");
    if (reason == u"join")
        return QCoreApplication::translate("RoomMessages", "The phone is not in the game yet: reload the page.");
    if (reason == u"code")
        return QCoreApplication::translate("RoomMessages",
                                           "That is not the check code printed beside the card's number.");
    if (reason == u"held")
        return QCoreApplication::translate("RoomMessages", "Another phone holds this card. The caller can let it go.");
    if (reason == u"card")
        return QCoreApplication::translate("RoomMessages", "There is no such card in this game.");
    if (reason == u"many")
        return QCoreApplication::translate("RoomMessages", "A phone holds %n cards at most.", nullptr, 12);
    if (reason == u"busy")
        return QCoreApplication::translate("RoomMessages", "Too many wrong codes from here: try again in a minute.");
    if (reason == u"approval")
        return QCoreApplication::translate("RoomMessages", "The caller did not let this phone take the card.");
    if (reason == u"none")
        return QCoreApplication::translate("RoomMessages", "No cards are left to deal.");
    return QCoreApplication::translate("RoomMessages",
                                       "The phone sent something the game does not understand: reload the page.");
}

} // namespace

namespace RoomMessages {

QJsonObject card(const Game &game, CardNumber number, const Card &card)
{
    QJsonArray cells;
    // Each cell carries its call number and its text, which is empty when the number is 0. It also
    // says whether bit `cell` of the grid's free set marks it free.
    for (int cell = 0; cell < card.cells.size(); ++cell) {
        const int call = card.cells[cell];
        cells.append(QJsonObject{{QStringLiteral("n"), call},
                                 {QStringLiteral("text"), call ? game.kind().cellText(game.setup, call) : QString()},
                                 {QStringLiteral("free"), bool(card.grid.free & (CellSet(1) << cell))}});
    }
    QJsonArray heads;
    // heads holds one single-letter string per column letter of the game's kind.
    for (const QChar letter : game.kind().columnLetters(game.setup))
        heads.append(QString(letter));
    return {{QStringLiteral("number"), cardNumberText(number)},
            {QStringLiteral("code"), checkCode(game.secret, number)},
            {QStringLiteral("dealt"), game.isPhoneCard(number)},
            {QStringLiteral("columns"), card.grid.columns},
            {QStringLiteral("rows"), card.grid.rows},
            {QStringLiteral("cells"), cells},
            {QStringLiteral("heads"), heads}};
}

QJsonObject you(const QString &name, const QList<QJsonObject> &cards, const QList<CardNumber> &waiting)
{
    QJsonArray held;
    for (const QJsonObject &each : cards)
        held.append(each);
    QJsonArray waits;
    for (const CardNumber number : waiting)
        waits.append(cardNumberText(number));
    return {{QStringLiteral("name"), name}, {QStringLiteral("cards"), held}, {QStringLiteral("waiting"), waits}};
}

QString welcome(const QString &token, qint64 sequence)
{
    // The token lets the phone join again as the same player. seq is the last sequence told, which
    // the phone sends back so the server can tell whether it needs the whole state.
    return text({{QStringLiteral("type"), QStringLiteral("welcome")},
                 {QStringLiteral("token"), token},
                 {QStringLiteral("seq"), sequence}});
}

QString state(const Game &game, qint64 sequence, const QJsonObject &you)
{
    const GameKind &kind = game.kind();
    QJsonArray calls;
    for (const int call : game.calls)
        calls.append(
            QJsonObject{{QStringLiteral("n"), call}, {QStringLiteral("text"), kind.callShown(game.setup, call)}});
    // The pattern is sent as a picture on the game's grid: the numbers of the cells it shows, as
    // cellNumbers() lists them.
    const Pattern pattern = game.currentPattern();
    const Grid grid = kind.grid(game.setup);
    // Words for the player under the pattern's own name: "Stage 2 of 3".
    const QString stageText = QCoreApplication::translate("RoomMessages", "Stage %1 of %2")
                                  .arg(game.stage + 1)
                                  .arg(kind.stages(game.setup).size());
    const QJsonObject shown{{QStringLiteral("name"), pattern.name},
                            {QStringLiteral("columns"), grid.columns},
                            {QStringLiteral("rows"), grid.rows},
                            {QStringLiteral("cells"), cellNumbers(patternPictureCells(pattern), grid.cellCount())}};
    const QJsonObject about{{QStringLiteral("code"), game.code},
                            {QStringLiteral("kind"), kind.id()},
                            {QStringLiteral("title"), kind.name()}};
    // stage is empty unless the game is in stage play. count and of tell the phone how many calls
    // have been made out of how many there are.
    return text({{QStringLiteral("type"), QStringLiteral("state")},
                 {QStringLiteral("seq"), sequence},
                 {QStringLiteral("game"), about},
                 {QStringLiteral("calls"), calls},
                 {QStringLiteral("count"), game.calls.size()},
                 {QStringLiteral("of"), kind.callCount(game.setup)},
                 {QStringLiteral("pattern"), shown},
                 {QStringLiteral("stage"), game.stagePlay ? stageText : QString()},
                 {QStringLiteral("you"), you}});
}

QString youMessage(const QJsonObject &you)
{
    // The you object is sent flat, its type added beside name, cards and waiting.
    QJsonObject message = you;
    message.insert(QStringLiteral("type"), QStringLiteral("you"));
    return text(message);
}

QString call(const Game &game, qint64 sequence, qint64 after)
{
    // Reads the newest call, so it must be built only after a call has been added to game.calls.
    const int call = game.calls.constLast();
    return text({{QStringLiteral("type"), QStringLiteral("call")},
                 {QStringLiteral("seq"), sequence},
                 {QStringLiteral("after"), after},
                 {QStringLiteral("n"), call},
                 {QStringLiteral("text"), game.kind().callShown(game.setup, call)},
                 {QStringLiteral("count"), game.calls.size()}});
}

QString undo(const Game &game, qint64 sequence, qint64 after, int call)
{
    // The taken-back call is passed in rather than read from game.calls. count is the size of
    // game.calls as it stands.
    return text({{QStringLiteral("type"), QStringLiteral("undo")},
                 {QStringLiteral("seq"), sequence},
                 {QStringLiteral("after"), after},
                 {QStringLiteral("n"), call},
                 {QStringLiteral("count"), game.calls.size()}});
}

QString verdict(const Game &game, const Verdict &verdict)
{
    const QString number = cardNumberText(verdict.claim.card);
    //: %1 is the game's "card" or "ticket", %2 its number (12-3)
    const QString checking =
        QCoreApplication::translate("RoomMessages", "Checking %1 %2: the caller is looking at it now.");
    // Only a claim that Wins gets the checking words, filled with the card noun and number (e.g.
    // "Checking card 12-3: …"). Every other state takes its words from roomVerdict().
    const QString words =
        verdict.state == ClaimState::Wins ? checking.arg(game.kind().cardNoun(), number) : roomVerdict(game, verdict);
    return text({{QStringLiteral("type"), QStringLiteral("verdict")},
                 {QStringLiteral("card"), number},
                 {QStringLiteral("state"), stateOf(verdict.state)},
                 {QStringLiteral("text"), words}});
}

QString winner(const Game &game, CardNumber card, const QString &name, const QString &pattern)
{
    const QList<Pattern> patterns = game.patterns(); // the pattern found points into it
    // When no pattern has this name, the name is sent as given.
    const Pattern *named = patternNamed(patterns, pattern);
    return text({{QStringLiteral("type"), QStringLiteral("winner")},
                 {QStringLiteral("card"), cardNumberText(card)},
                 {QStringLiteral("name"), name},
                 {QStringLiteral("pattern"), named ? named->name : pattern}});
}

QString refused(const QString &what, const QString &reason)
{
    // text carries the player's words for the reason, so the page can show them without knowing
    // each reason.
    return text({{QStringLiteral("type"), QStringLiteral("refused")},
                 {QStringLiteral("what"), what},
                 {QStringLiteral("reason"), reason},
                 {QStringLiteral("text"), refusalText(reason)}});
}

QString replaced()
{
    // Sent to an older socket just before it is closed, when the same player has joined from
    // another socket.
    return text({{QStringLiteral("type"), QStringLiteral("replaced")}});
}

} // namespace RoomMessages
