// The room server's answers to the phones: each message read by readPhoneRequest(), then answered here. A phone
// changes the game only through the game in play (a claim, cards dealt).

#include "room/JoinKey.h"
#include "room/RoomMessages.h"
#include "room/RoomState.h"

#include "cards/CheckCode.h"
#include "play/GamePlay.h"

#include <QRandomGenerator>

#include <array>

namespace {

// Whoever holds a token holds the player's cards: it is long and from the system's secure random source.
QString newToken()
{
    // Four 32-bit words give 16 random bytes. Base64url without padding turns them into 22
    // characters that can go in a URL or JSON as they are.
    std::array<quint32, 4> words;
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words.data()), sizeof(words))
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Gives the protocol word for a request's type, sent back as the `what` of a refusal. A Bad
// request is refused as "message".
QString typeName(PhoneRequest::Type type)
{
    switch (type) {
    case PhoneRequest::Type::Join:
        return QStringLiteral("join");
    case PhoneRequest::Type::Name:
        return QStringLiteral("name");
    case PhoneRequest::Type::Take:
        return QStringLiteral("take");
    case PhoneRequest::Type::Deal:
        return QStringLiteral("deal");
    case PhoneRequest::Type::Drop:
        return QStringLiteral("drop");
    case PhoneRequest::Type::Bingo:
        return QStringLiteral("bingo");
    case PhoneRequest::Type::Bad:
        break;
    }
    return QStringLiteral("message");
}

void refuseMessage(QWebSocket *socket, PhoneRequest::Type type, const char *reason)
{
    socket->sendTextMessage(RoomMessages::refused(typeName(type), QLatin1StringView(reason)));
}

} // namespace

void RoomServer::Room::read(QWebSocket *socket, const QByteArray &message)
{
    const PhoneRequest request = readPhoneRequest(message);
    // Join is the only request taken from a socket that has not joined. Every other request needs
    // a player joined from this very socket.
    if (request.type == PhoneRequest::Type::Bad)
        return refuseMessage(socket, request.type, "bad");
    if (request.type == PhoneRequest::Type::Join)
        return join(socket, request);
    Player *player = joined.value(socket);
    if (!player)
        return refuseMessage(socket, request.type, "join");
    switch (request.type) {
    case PhoneRequest::Type::Name:
        // The name is stored as read. The phone gets its you message back, and phonesChanged is
        // emitted.
        player->name = request.name;
        sendYou(*player);
        emit server->phonesChanged();
        return;
    case PhoneRequest::Type::Take:
        return take(*player, socket->peerAddress(), request.card, request.code);
    case PhoneRequest::Type::Deal:
        return deal(*player, request.count);
    case PhoneRequest::Type::Drop:
        return drop(*player, request.card);
    case PhoneRequest::Type::Bingo:
        return bingo(*player, request.card);
    case PhoneRequest::Type::Join:
    case PhoneRequest::Type::Bad:
        break;
    }
}

void RoomServer::Room::join(QWebSocket *socket, const PhoneRequest &request)
{
    // Wrong keys cost as wrong check codes do: the key is what keeps strangers out.
    const QHostAddress from = socket->peerAddress();
    // The budget is checked before the key, so a source that has spent it is refused as busy even
    // when its key is right.
    if (!budget.allows(from, now()))
        return refuseMessage(socket, request.type, "busy");
    if (!isJoinKey(key(), request.key)) {
        budget.spend(from, now());
        return refuseMessage(socket, request.type, "key");
    }
    // A socket that joins again leaves the player it was joined to. That player's socket is
    // cleared only if it still points here.
    if (Player *before = joined.take(socket); before && before->socket == socket)
        before->socket = nullptr;
    // No token, or one that matches no player, makes a new player with a fresh token. A known
    // token resumes that player and its cards.
    Player *player = request.token.isEmpty() ? nullptr : byToken(request.token);
    if (!player) {
        players.push_back(std::make_unique<Player>());
        player = players.back().get();
        player->token = newToken();
    }
    if (player->socket && player->socket != socket) {
        // Two tabs of one player: the newest holds the cards; the older is told so and let go.
        QWebSocket *older = player->socket;
        // The older socket is removed from joined first, so when it closes, left() finds no player
        // for it and leaves the cards in place.
        joined.remove(older);
        older->sendTextMessage(RoomMessages::replaced());
        older->close(QWebSocketProtocol::CloseCodeNormal, QStringLiteral("replaced"));
    }
    player->socket = socket;
    joined.insert(socket, player);
    socket->sendTextMessage(RoomMessages::welcome(player->token, lastTold));
    // A phone that has already seen the last sequence gets only the welcome. Any other phone also
    // gets the whole state.
    if (request.seen != lastTold)
        sendState(*player);
    emit server->phonesChanged();
}

void RoomServer::Room::take(Player &player, const QHostAddress &from, const QString &typed, const QString &code)
{
    const auto refused = [&player](const char *reason) {
        send(player, RoomMessages::refused(QStringLiteral("take"), QLatin1StringView(reason)));
    };
    const Game &game = play->game();
    const CardNumber card = cardNumber(typed);
    // A number with sheet 0, or one the game has not made, is refused as no such card.
    if (card.sheet == 0 || !game.isMade(card))
        return refused("card");
    // Asking for a card already held or waited for is no error: the phone just gets its you
    // message again.
    if (player.cards.contains(card) || player.waiting.contains(card))
        return sendYou(player);
    if (player.cards.size() + player.waiting.size() >= maxCards)
        return refused("many");
    // Check codes are checked only when the game has a secret. Each wrong code spends from the
    // same budget as a wrong join key.
    if (!game.secret.isEmpty()) {
        if (!budget.allows(from, now()))
            return refused("busy");
        if (!isCheckCode(game.secret, card, code)) {
            budget.spend(from, now());
            return refused("code");
        }
    }
    // A card is held when another player holds it or any phone is waiting for approval of it.
    const bool waitedFor = std::any_of(approvals.cbegin(), approvals.cend(),
                                       [card](const Waiting &waiting) { return waiting.approval.card == card; });
    if (holder(card) || waitedFor)
        return refused("held");
    if (game.secret.isEmpty()) {
        // A card printed before check codes: only the caller can tell that this phone holds it.
        if (approvals.size() >= maxApprovals)
            return refused("busy");
        // Each approval gets the next id from lastApproval and keeps the player's token rather
        // than the socket.
        approvals << Waiting{{++lastApproval, player.name, card}, player.token};
        player.waiting << card;
        sendYou(player);
        emit server->approvalsChanged();
        emit server->phonesChanged();
        return;
    }
    player.cards << card;
    sendYou(player);
    emit server->phonesChanged();
}

void RoomServer::Room::deal(Player &player, int count)
{
    // The count asked for is added to what the phone holds and waits for. A phone with maxCards -
    // 2 cards may be dealt 2 more but not 3.
    if (player.cards.size() + player.waiting.size() + count > maxCards)
        return send(player, RoomMessages::refused(QStringLiteral("deal"), QStringLiteral("many")));
    const QList<CardNumber> dealt = play->dealToPhone(count, player.name);
    // An empty list means nothing was dealt, and the phone is told "none". Cards that were dealt
    // are recorded in book under the game's code and setup.
    if (dealt.isEmpty())
        return send(player, RoomMessages::refused(QStringLiteral("deal"), QStringLiteral("none")));
    book.deal(play->game().code, play->game().setup, dealt);
    player.cards << dealt;
    sendYou(player);
    emit server->phonesChanged();
}

void RoomServer::Room::drop(Player &player, const QString &typed)
{
    const CardNumber card = cardNumber(typed);
    // Dropping a waited-for card also withdraws its approval request. A card that is neither held
    // nor waited for changes nothing, but the phone still gets its state again.
    if (player.waiting.removeOne(card)) {
        approvals.removeIf([card](const Waiting &waiting) { return waiting.approval.card == card; });
        emit server->approvalsChanged();
    }
    player.cards.removeOne(card);
    sendYou(player);
    emit server->phonesChanged();
}

void RoomServer::Room::bingo(Player &player, const QString &typed)
{
    const CardNumber card = cardNumber(typed);
    if (card.sheet == 0 || !player.cards.contains(card))
        return send(player, RoomMessages::refused(QStringLiteral("bingo"), QStringLiteral("card")));
    // The verdict is given inside claim(), before its id comes back: it is told to the phone claiming now.
    claiming = player.token;
    // A player with no name is named "a phone" in the claim.
    const QString from = player.name.isEmpty() ? RoomServer::tr("a phone") : player.name;
    const int id = play->claim(card, from);
    claiming.clear();
    // The claim's id is mapped to the player's token, so the claim leads back to this player.
    claimants.insert(id, player.token);
}

void RoomServer::Room::left(QWebSocket *socket)
{
    Player *player = joined.take(socket);
    // Only the socket the player uses now detaches the player. An older socket that was replaced
    // is no longer in joined and finds nothing here.
    if (!player || player->socket != socket)
        return;
    player->socket = nullptr;
    // A player with nothing to come back for is forgotten, so that joins and leaves cost nothing lasting.
    if (player->cards.isEmpty() && player->waiting.isEmpty())
        std::erase_if(players, [player](const std::unique_ptr<Player> &each) { return each.get() == player; });
    emit server->phonesChanged();
}
