#include "RoomFixture.h"

#include "cards/CheckCode.h"
#include "game/GameLibrary.h"
#include "support/Patience.h"

#include <QDir>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpSocket>

QJsonObject message(const QString &type, const QJsonObject &fields)
{
    // The type goes in last, so a "type" key already in `fields` is overwritten.
    QJsonObject whole = fields;
    whole.insert(QStringLiteral("type"), type);
    return whole;
}

QJsonObject take(const QString &card, const QString &code)
{
    return message(QStringLiteral("take"), {{QStringLiteral("card"), card}, {QStringLiteral("code"), code}});
}

QString text(const QJsonObject &object, const char *field)
{
    return object.value(QLatin1StringView(field)).toString();
}

QStringList cardsOf(const QJsonObject &you)
{
    QStringList numbers;
    for (const QJsonValue &card : you.value(QStringLiteral("cards")).toArray())
        numbers << card.toObject().value(QStringLiteral("number")).toString();
    return numbers;
}

namespace {

Game savedRoomGame(bool withSecret)
{
    Game game = newGame(RoomCode, GameSetup());
    if (withSecret)
        game.secret = newGameSecret();
    // Every value in row 0 of card 1-1 becomes a call, so that card has a complete top row.
    const Card card = gameCard(game.code, game.setup, {1, 1});
    for (int column = 0; column < card.grid.columns; ++column)
        game.calls << card.at(column, 0);
    game.recordMade(1, 10, Evening);
    QDir().mkpath(gamesFolder());
    saveGame(savedGamePath(game.code), game);
    return game;
}

} // namespace

std::pair<QByteArray, QByteArray> get(quint16 port, const QByteArray &target)
{
    QTcpSocket socket;
    QByteArray received;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { received += socket.readAll(); });
    socket.connectToHost(QHostAddress::LocalHost, port);
    socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n\r\n");
    QSignalSpy gone(&socket, &QTcpSocket::disconnected);
    gone.wait(EventBound);
    received += socket.readAll();
    const qsizetype end = received.indexOf("\r\n\r\n");
    // The status line ends at the first CRLF and the body starts after the blank line. For
    // example, "HTTP/1.1 200 OK", a CRLF, the fields, a blank line, then "hi" gives "HTTP/1.1 200
    // OK" and "hi". Without a blank line the body is empty.
    return {received.left(received.indexOf("\r\n")), end < 0 ? QByteArray() : received.sliced(end + 4)};
}

QString codeOf(const Game &game, CardNumber card)
{
    return checkCode(game.secret, card);
}

void RoomFixture::start(bool withSecret)
{
    game = savedRoomGame(withSecret);
    // A fixed clock keeps every time the play reads at Evening.
    play = std::make_shared<GamePlay>([] { return Evening; });
    play->play(game);
    server = std::make_unique<RoomServer>(play);
    QSignalSpy running(server.get(), &RoomServer::runningChanged);
    if (!play->owned() || !server->startOn(QHostAddress::LocalHost) || running.size() != 1 || !server->running())
        qFatal("the room did not open: %s", qPrintable(server->errorString()));
}

std::unique_ptr<PhoneClient> RoomFixture::joinedPhone()
{
    auto phone = std::make_unique<PhoneClient>(server->port());
    const QJsonObject welcome = phone->join(server->joinKey());
    if (text(welcome, "type") != u"welcome")
        qFatal("the phone was not let in");
    return phone;
}

void RoomFixture::reset()
{
    server.reset();
    play.reset();
    environment.reset();
}
