#pragma once
// The room server on 127.0.0.1 over a real game in play, for the room's tests: a 75-ball game of sheets 1-10 in
// a temporary data folder whose calls complete card 1-1's top row, and the protocol's messages as a phone
// sends and reads them.

#include "room/RoomServer.h"

#include "PhoneClient.h"
#include "game/Game.h"
#include "play/GamePlay.h"
#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QJsonObject>

#include <memory>

inline const QString RoomCode = QStringLiteral("ABC234");
inline const QDateTime Evening(QDate(2026, 12, 13), QTime(19, 0));

QJsonObject message(const QString &type, const QJsonObject &fields = {});
QJsonObject take(const QString &card, const QString &code);
QString text(const QJsonObject &object, const char *field);
// The numbers of the cards in a `you`.
QStringList cardsOf(const QJsonObject &you);
QString codeOf(const Game &game, CardNumber card);
// The answer's status line and body to a GET of `target` from 127.0.0.1.
std::pair<QByteArray, QByteArray> get(quint16 port, const QByteArray &target);

class RoomFixture
{
public:
    // The game saved and played, with check codes or without, and the server started.
    void start(bool withSecret = true);
    // A phone joined with the right key.
    std::unique_ptr<PhoneClient> joinedPhone();
    void reset();

    std::unique_ptr<TestEnvironment> environment; // made by the test's init()
    std::shared_ptr<GamePlay> play;
    std::unique_ptr<RoomServer> server;
    Game game;
};
