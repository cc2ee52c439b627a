/*
 * Ties the phones in the room to the game in play and to the windows' controls. The constructor
 * and follow() turn GamePlay's signals into messages for the phones: calls, undos, verdicts and
 * winners, plus a reset whenever a new game replaces the old one. open() builds the front door and
 * sends each websocket's text, binary and disconnect events to read(), paced() and left().
 * RoomServer's public methods are a thin shell that forwards to the one Room it owns. That Room
 * holds the players, the approvals, the claimants and lastTold.
 */
#include "room/RoomServer.h"

#include "room/JoinKey.h"
#include "room/RoomMessages.h"
#include "room/RoomState.h"

#include "cards/CheckCode.h"
#include "play/GamePlay.h"

#include <QNetworkInterface>

// The evening secret is made once per Room, so a game without its own secret keeps one join key
// while this server lives.
RoomServer::Room::Room(RoomServer *server, std::shared_ptr<GamePlay> play)
    : server(server), play(std::move(play)), eveningSecret(newGameSecret())
{
    clock.start();
    gameCode = this->play->game().code;
    // lastTold starts at the play's current sequence, so the first call message carries it as the
    // previous sequence.
    lastTold = this->play->sequence();
}

QString RoomServer::Room::key() const
{
    const Game &game = play->game();
    // The game's own secret wins; only an empty one falls back to the evening secret.
    return ::joinKey(game.secret.isEmpty() ? eveningSecret : game.secret, game.code);
}

RoomServer::Room::Player *RoomServer::Room::holder(CardNumber card)
{
    // The first player in arrival order holding the card, or null when none does.
    for (const std::unique_ptr<Player> &player : players)
        if (player->cards.contains(card))
            return player.get();
    return nullptr;
}

RoomServer::Room::Player *RoomServer::Room::byToken(const QString &token) const
{
    for (const std::unique_ptr<Player> &player : players)
        if (player->token == token)
            return player.get();
    return nullptr;
}

CardNumber RoomServer::Room::cardNumber(const QString &typed) const
{
    // The reader's message is discarded: callers use only the returned number.
    QString ignored;
    const Game &game = play->game();
    return game.kind().readCardNumber(game.setup, typed, &ignored);
}

QJsonObject RoomServer::Room::you(const Player &player)
{
    const Game &game = play->game();
    // The book is given this player's cards for the game and setup before each card's contents are
    // read from it.
    book.deal(game.code, game.setup, player.cards);
    QList<QJsonObject> cards;
    for (const CardNumber number : player.cards)
        cards << RoomMessages::card(game, number, book.card(game.code, game.setup, number));
    // The waiting cards go along, so the phone can show those still awaiting the caller's
    // approval.
    return RoomMessages::you(player.name, cards, player.waiting);
}

void RoomServer::Room::send(const Player &player, const QString &message)
{
    // A QPointer reads null once its socket is deleted, so a player without a live connection is
    // skipped.
    if (player.socket)
        player.socket->sendTextMessage(message);
}

void RoomServer::Room::sendYou(Player &player)
{
    send(player, RoomMessages::youMessage(you(player)));
}

void RoomServer::Room::sendState(Player &player)
{
    send(player, RoomMessages::state(play->game(), lastTold, you(player)));
}

void RoomServer::Room::toEveryPhone(const QString &message)
{
    // The same text to every phone: made once, never per phone. Each goes out at once rather than at the event
    // loop's next turn, which with thousands of connections costs more than the writing itself.
    for (const std::unique_ptr<Player> &player : players) {
        if (player->socket) {
            player->socket->sendTextMessage(message);
            player->socket->flush();
        }
    }
}

void RoomServer::Room::gameChanged(qint64 sequence)
{
    // Only a different game code resets the cards; a change within the same game just resends the
    // state.
    if (play->game().code != gameCode) {
        // Another game: the cards held were of the last one.
        gameCode = play->game().code;
        for (const std::unique_ptr<Player> &player : players) {
            player->cards.clear();
            player->waiting.clear();
        }
        // Only players without a connection are removed; connected ones keep their token and name
        // for the new game.
        std::erase_if(players, [](const std::unique_ptr<Player> &player) { return !player->socket; });
        approvals.clear();
        claimants.clear();
        // The book drops whatever does not belong to the new game and setup.
        book.keepOnly(gameCode, play->game().setup);
        emit server->approvalsChanged();
        emit server->phonesChanged();
    }
    lastTold = sequence;
    // Each connected phone gets its own state message, since it carries that phone's cards.
    for (const std::unique_ptr<Player> &player : players)
        if (player->socket)
            sendState(*player);
}

void RoomServer::Room::follow()
{
    GamePlay *game = play.get();
    connect(game, &GamePlay::called, server, [this](qint64 sequence) {
        // The message is built with the old lastTold before it moves on. For example, with
        // lastTold 4 and a call at 5, the message carries 5 and 4, then lastTold becomes 5.
        toEveryPhone(RoomMessages::call(play->game(), sequence, lastTold));
        lastTold = sequence;
    });
    connect(game, &GamePlay::undone, server, [this](qint64 sequence, int call) {
        toEveryPhone(RoomMessages::undo(play->game(), sequence, lastTold, call));
        lastTold = sequence;
    });
    connect(game, &GamePlay::playChanged, server, [this](qint64 sequence) { gameChanged(sequence); });
    connect(game, &GamePlay::gameReplaced, server, [this](qint64 sequence) { gameChanged(sequence); });
    connect(game, &GamePlay::verdictGiven, server, [this](qint64, const Verdict &verdict) {
        // While a phone's claim is being made, claiming names that phone; otherwise the claim id
        // finds the phone recorded in claimants. Only the phone found by that token hears the
        // verdict.
        const QString token = claiming.isEmpty() ? claimants.value(verdict.claim.id).token : claiming;
        if (Player *player = byToken(token))
            send(*player, RoomMessages::verdict(play->game(), verdict));
    });
    connect(game, &GamePlay::winnerConfirmed, server, [this](qint64, const Claim &claim) {
        // The winner goes to every phone with the claimant's name, which is empty for a claim not
        // sent by a phone.
        toEveryPhone(RoomMessages::winner(play->game(), claim.card, server->claimantOf(claim.id), claim.pattern));
    });
}

bool RoomServer::Room::open(const std::function<bool(FrontDoor &)> &opening, const QHostAddress &address)
{
    // A new door is made on each open, and the stored limits and languages are applied before it
    // listens.
    door = std::make_unique<FrontDoor>();
    door->setLimits(limits);
    door->setLanguages(languages);
    door->setOtherFiles([this](const QByteArray &path, const QByteArray &query) { return picture(path, query); });
    // The handlers use server as their context, so they are disconnected when the RoomServer is
    // destroyed.
    connect(door.get(), &FrontDoor::webSocketOpened, server, [this](QWebSocket *socket) {
        connect(socket, &QWebSocket::textMessageReceived, server,
                [this, socket](const QString &message) { read(socket, message.toUtf8()); });
        connect(socket, &QWebSocket::binaryMessageReceived, server, [this, socket] {
            // Binary frames are not understood: a socket still within its pace gets a refusal, and
            // a socket that paced() cuts gets nothing.
            if (paced(socket))
                socket->sendTextMessage(RoomMessages::refused(QStringLiteral("message"), QStringLiteral("bad")));
        });
        connect(socket, &QWebSocket::disconnected, server, [this, socket] { left(socket); });
    });
    // On failure the door is discarded, so running() stays false while error keeps the door's
    // message.
    if (!opening(*door)) {
        error = door->errorString();
        door.reset();
        return false;
    }
    listening = address;
    error.clear();
    return true;
}

std::optional<PageFile> RoomServer::Room::picture(const QByteArray &path, const QByteArray &query) const
{
    static constexpr QByteArrayView prefix = "/picture/";
    const Game &game = play->game();
    // Three gates must pass: a picture source is set, the path is under /picture/, and the game
    // draws its entries from a picture folder.
    if (!pictures || !path.startsWith(prefix) || game.kind().entrySource() != EntrySource::PictureFolder)
        return std::nullopt;
    bool isNumber = false;
    const QByteArray number = path.sliced(prefix.size());
    const int call = number.toInt(&isNumber);
    // Digits alone: "+3", " 3" and "03" are no call.
    if (!isNumber || number.startsWith('0')
        || !std::all_of(number.cbegin(), number.cend(), [](char c) { return c >= '0' && c <= '9'; }) || call < 1
        || call > game.kind().callCount(game.setup))
        return std::nullopt;
    // The query must start with key= and hold a key that isJoinKey matches against the room's
    // current one, so a query with other parameters first is refused.
    if (!query.startsWith("key=") || !isJoinKey(key(), QString::fromLatin1(query.sliced(4))))
        return std::nullopt;
    const QByteArray jpeg = pictures(call);
    // Empty bytes from the source mean there is no picture, which gives a 404.
    if (jpeg.isEmpty())
        return std::nullopt;
    return PageFile{"image/jpeg", jpeg};
}

void RoomServer::Room::decide(int id, bool approved)
{
    const auto found = std::find_if(approvals.cbegin(), approvals.cend(),
                                    [id](const Waiting &waiting) { return waiting.approval.id == id; });
    // An id not found, such as one already decided or cleared by a game change, is ignored without
    // signals.
    if (found == approvals.cend())
        return;
    // The approval is copied first because erasing it invalidates found.
    const Waiting decided = *found;
    approvals.erase(found);
    // When the player is gone, the approval is still removed and both signals are still emitted.
    if (Player *player = byToken(decided.token)) {
        player->waiting.removeOne(decided.approval.card);
        if (approved)
            player->cards << decided.approval.card;
        else
            send(*player, RoomMessages::refused(QStringLiteral("take"), QStringLiteral("approval")));
        sendYou(*player);
    }
    emit server->approvalsChanged();
    emit server->phonesChanged();
}

RoomServer::RoomServer(std::shared_ptr<GamePlay> play, QObject *parent)
    : QObject(parent), room(std::make_unique<Room>(this, std::move(play)))
{
    // The game's signals are connected once, here, for the server's whole life.
    room->follow();
}

RoomServer::~RoomServer()
{
    // Stopping first lets every socket go through left() while the Room still exists.
    stop();
}

bool RoomServer::start(quint16 port)
{
    // Port 0: the default port, or the next free one after it.
    stop();
    const bool opened = room->open(
        [port](FrontDoor &door) {
            return port == 0 ? door.openFrom(QHostAddress::Any) : door.openOn(QHostAddress::Any, port);
        },
        QHostAddress::Any);
    if (opened)
        emit runningChanged();
    return opened;
}

bool RoomServer::startOn(const QHostAddress &address, quint16 port)
{
    stop();
    // Capturing by reference is fine here because open() calls the lambda before it returns.
    const bool opened = room->open([&](FrontDoor &door) { return door.openOn(address, port); }, address);
    if (opened)
        emit runningChanged();
    return opened;
}

void RoomServer::stop()
{
    if (!room->door)
        return;
    // The keys are copied first, so changes that left() makes to joined cannot disturb the loop.
    const QList<QWebSocket *> sockets = room->joined.keys();
    for (QWebSocket *socket : sockets)
        room->left(socket);
    room->door.reset();
    emit runningChanged();
}

bool RoomServer::running() const
{
    return room->door != nullptr;
}

quint16 RoomServer::port() const
{
    return room->door ? room->door->port() : 0;
}

QString RoomServer::errorString() const
{
    return room->error;
}

void RoomServer::setLimits(const DoorLimits &limits)
{
    room->limits = limits;
    // A live door gets the new limits at once, and the stored copy serves the next open().
    if (room->door)
        room->door->setLimits(limits);
}

void RoomServer::setLanguages(const PageLanguageSetup &setup)
{
    room->languages = setup;
    if (room->door)
        room->door->setLanguages(setup);
}

QString RoomServer::joinKey() const
{
    return room->key();
}

QStringList RoomServer::joinAddresses() const
{
    if (!room->door)
        return {};
    QList<QHostAddress> addresses;
    // When listening on one address, only that address is offered.
    if (room->listening == QHostAddress::Any) {
        // IPv4 first: the hall's Wi-Fi hands them out. IPv6 link-local addresses need a scope no phone types.
        QList<QHostAddress> loopback, six;
        for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
            if (address.isLoopback())
                loopback << address;
            else if (address.protocol() == QAbstractSocket::IPv4Protocol)
                addresses << address;
            else if (!address.isLinkLocal())
                six << address;
        }
        // The order is IPv4 first, then IPv6 addresses that are not link-local, then loopback
        // last.
        addresses << six << loopback;
    } else {
        addresses << room->listening;
    }
    QStringList joins;
    for (const QHostAddress &address : addresses) {
        const QString host =
            address.protocol() == QAbstractSocket::IPv6Protocol ? u'[' + address.toString() + u']' : address.toString();
        joins << QStringLiteral("http://%1:%2/?key=%3").arg(host).arg(port()).arg(joinKey());
    }
    return joins;
}

QList<RoomServer::Phone> RoomServer::phones() const
{
    QList<Phone> list;
    for (const std::unique_ptr<Room::Player> &player : room->players)
        list << Phone{player->name, player->cards, player->socket != nullptr};
    return list;
}

QList<RoomServer::Approval> RoomServer::approvalsWaiting() const
{
    QList<Approval> list;
    for (const Room::Waiting &waiting : room->approvals)
        list << waiting.approval;
    return list;
}

void RoomServer::approve(int id)
{
    room->decide(id, true);
}

void RoomServer::refuse(int id)
{
    room->decide(id, false);
}

bool RoomServer::release(CardNumber card)
{
    Room::Player *player = room->holder(card);
    if (!player)
        return false;
    // Only the first copy of the card is removed, and the phone is then sent its new card list.
    player->cards.removeOne(card);
    room->sendYou(*player);
    emit phonesChanged();
    return true;
}

QString RoomServer::claimantOf(int claimId) const
{
    // A claim id not recorded from a phone yields a default Claimant, so its name is empty.
    return room->claimants.value(claimId).name;
}

void RoomServer::setPictureSource(std::function<QByteArray(int call)> source)
{
    // The new source is used by the next picture request, and an empty function makes picture()
    // answer nothing.
    room->pictures = std::move(source);
}
