// The room server on 127.0.0.1 with phones as QWebSocket clients and a real game in play on a game file in a
// temporary data folder: joining, every call and undo on every phone in order, claims and their verdicts, coming
// back after sleep, two tabs, another game, and messages a phone must not be able to send.

#include "RoomFixture.h"
#include "cards/CheckCode.h"
#include "support/Patience.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

class RoomServerTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { room.environment = std::make_unique<TestEnvironment>(); }
    void cleanup() { room.reset(); }
    void join_data();
    void join();
    void callsReachEveryPhoneInOrder();
    void claimToldToItsPhoneAlone();
    void catchUpAfterSleep();
    void twoTabs();
    void joiningAgainLeavesNoPlayerBehind();
    void anotherGameTakesTheCardsAway();
    void badMessages_data();
    void badMessages();
    void hugeMessageClosesTheConnection();
    void floodClosesTheConnection_data();
    void floodClosesTheConnection();

private:
    RoomFixture room;
};

void RoomServerTest::join_data()
{
    QTest::addColumn<QString>("key"); // KEY: the game's join key
    QTest::addColumn<QString>("answer");
    QTest::newRow("the join key") << "KEY"
                                  << "welcome";
    QTest::newRow("the join key typed in lower case with a dash") << "key-lower"
                                                                  << "welcome";
    QTest::newRow("a wrong key") << "ABCD2345"
                                 << "refused";
    QTest::newRow("no key") << ""
                            << "refused";
    QTest::newRow("the key cut short") << "key-short"
                                       << "refused";
}

void RoomServerTest::join()
{
    QFETCH(QString, key);
    QFETCH(QString, answer);
    room.start();
    const QString joinKey = room.server->joinKey();
    QCOMPARE(joinKey.size(), 8);
    QVERIFY(room.server->joinAddresses().constFirst().endsWith(
        QStringLiteral(":%1/?key=%2").arg(room.server->port()).arg(joinKey)));
    if (key == u"KEY")
        key = joinKey;
    else if (key == u"key-lower")
        key = joinKey.left(4).toLower() + u'-' + joinKey.sliced(4).toLower();
    else if (key == u"key-short")
        key = joinKey.left(7);

    PhoneClient phone(room.server->port());
    const QJsonObject first = phone.join(key);
    QCOMPARE(text(first, "type"), answer);
    if (answer == u"refused") {
        QCOMPARE(text(first, "reason"), QStringLiteral("key"));
        QVERIFY(!text(first, "text").isEmpty());
        // Not joined: nothing else is answered but a refusal to join first.
        phone.send(take(QStringLiteral("1-1"), codeOf(room.game, {1, 1})));
        QCOMPARE(text(phone.next(QStringLiteral("refused")), "reason"), QStringLiteral("join"));
        QCOMPARE(room.server->phones().size(), 0);
        return;
    }
    QVERIFY(text(first, "token").size() >= 20);
    QCOMPARE(first.value(QStringLiteral("seq")).toInteger(), room.play->sequence());
    const QJsonObject state = phone.next(QStringLiteral("state"));
    QCOMPARE(state.value(QStringLiteral("game")).toObject().value(QStringLiteral("code")).toString(), RoomCode);
    QCOMPARE(state.value(QStringLiteral("game")).toObject().value(QStringLiteral("kind")).toString(),
             QStringLiteral("75"));
    QCOMPARE(state.value(QStringLiteral("count")).toInt(), 5);
    QCOMPARE(state.value(QStringLiteral("of")).toInt(), 75);
    QCOMPARE(state.value(QStringLiteral("calls")).toArray().size(), 5);
    const QJsonObject firstCall = state.value(QStringLiteral("calls")).toArray().first().toObject();
    QCOMPARE(firstCall.value(QStringLiteral("n")).toInt(), room.game.calls.first());
    QCOMPARE(firstCall.value(QStringLiteral("text")).toString(),
             room.game.kind().callShown(room.game.setup, room.game.calls.first()));
    const QJsonObject pattern = state.value(QStringLiteral("pattern")).toObject();
    QCOMPARE(pattern.value(QStringLiteral("name")).toString(), room.game.currentPattern().name);
    QCOMPARE(pattern.value(QStringLiteral("cells")).toArray().size(), 5);
    QTRY_COMPARE_WITH_TIMEOUT(room.server->phones().size(), 1, EventBound);
    QVERIFY(room.server->phones().first().connected);
}

void RoomServerTest::callsReachEveryPhoneInOrder()
{
    room.start();
    std::vector<std::unique_ptr<PhoneClient>> phones;
    for (int i = 0; i < 3; ++i) {
        phones.push_back(room.joinedPhone());
        phones.back()->next(QStringLiteral("state"));
    }
    QList<int> made;
    for (int i = 0; i < 4; ++i) {
        QVERIFY(room.play->callNext());
        made << room.play->game().calls.last();
    }
    QVERIFY(room.play->undoLastCall());
    room.play->setStagePlay(true);
    for (const auto &phone : phones) {
        qint64 last = phone->messages.first().value(QStringLiteral("seq")).toInteger();
        for (const int call : made) {
            const QJsonObject told = phone->next(QStringLiteral("call"));
            QCOMPARE(told.value(QStringLiteral("n")).toInt(), call);
            QCOMPARE(told.value(QStringLiteral("after")).toInteger(), last);
            QVERIFY(told.value(QStringLiteral("seq")).toInteger() > last);
            last = told.value(QStringLiteral("seq")).toInteger();
        }
        const QJsonObject undo = phone->next(QStringLiteral("undo"));
        QCOMPARE(undo.value(QStringLiteral("n")).toInt(), made.last());
        QCOMPARE(undo.value(QStringLiteral("count")).toInt(), 8);
        QCOMPARE(undo.value(QStringLiteral("after")).toInteger(), last);
        // A change of play sends the whole state.
        const QJsonObject state = phone->next(QStringLiteral("state"));
        QCOMPARE(state.value(QStringLiteral("seq")).toInteger(), room.play->sequence());
        const int stages = static_cast<int>(room.play->game().kind().stages(room.game.setup).size());
        QCOMPARE(text(state, "stage"), QStringLiteral("Stage 1 of %1").arg(stages));
        QCOMPARE(state.value(QStringLiteral("count")).toInt(), 8);
        QCOMPARE(phone->typesUntaken(), QStringList());
    }
}

void RoomServerTest::claimToldToItsPhoneAlone()
{
    room.start();
    auto anna = room.joinedPhone();
    auto ben = room.joinedPhone();
    anna->send(message(QStringLiteral("name"), {{QStringLiteral("name"), QStringLiteral("Anna")}}));
    anna->send(take(QStringLiteral("1-1"), codeOf(room.game, {1, 1})));
    QCOMPARE(cardsOf(anna->next(QStringLiteral("you"))), QStringList());
    QCOMPARE(cardsOf(anna->next(QStringLiteral("you"))), QStringList{"1-1"});
    // Only a card of its own.
    ben->send(message(QStringLiteral("bingo"), {{QStringLiteral("card"), QStringLiteral("1-1")}}));
    QCOMPARE(text(ben->next(QStringLiteral("refused")), "what"), QStringLiteral("bingo"));
    QVERIFY(room.play->claims().isEmpty());

    anna->send(message(QStringLiteral("bingo"), {{QStringLiteral("card"), QStringLiteral("1-1")}}));
    const QJsonObject checking = anna->next(QStringLiteral("verdict"));
    QCOMPARE(text(checking, "state"), QStringLiteral("checking"));
    QCOMPARE(text(checking, "card"), QStringLiteral("1-1"));
    QCOMPARE(room.play->claims().size(), 1);
    const Claim claim = room.play->claims().first();
    QCOMPARE(claim.card, (CardNumber{1, 1}));
    QCOMPARE(claim.from, QStringLiteral("Anna"));
    QCOMPARE(room.server->claimantOf(claim.id), QStringLiteral("Anna"));

    QVERIFY(room.play->confirm(claim.id));
    const QJsonObject confirmed = anna->next(QStringLiteral("verdict"));
    QCOMPARE(text(confirmed, "state"), QStringLiteral("confirmed"));
    QVERIFY(text(confirmed, "text").contains(QStringLiteral("1-1")));
    for (PhoneClient *phone : {anna.get(), ben.get()}) {
        const QJsonObject winner = phone->next(QStringLiteral("winner"));
        QCOMPARE(text(winner, "card"), QStringLiteral("1-1"));
        QCOMPARE(text(winner, "name"), QStringLiteral("Anna"));
        QCOMPARE(text(winner, "pattern"), room.game.currentPattern().name);
    }
    // The verdicts went to Anna's phone alone.
    for (const QJsonObject &each : ben->messages)
        QVERIFY(text(each, "type") != u"verdict");
    // A claim typed in the Caller has no phone.
    const int typed = room.play->claim({2, 1});
    QCOMPARE(room.server->claimantOf(typed), QString());
}

void RoomServerTest::catchUpAfterSleep()
{
    room.start();
    QString token;
    qint64 seen = 0;
    {
        auto phone = room.joinedPhone();
        token = text(phone->messages.first(), "token");
        phone->send(take(QStringLiteral("4-4"), codeOf(room.game, {4, 4})));
        phone->next(QStringLiteral("you"));
        QVERIFY(room.play->callNext());
        seen = phone->next(QStringLiteral("call")).value(QStringLiteral("seq")).toInteger();
    }
    // The phone sleeps: it is listed without a connection, its card held.
    QTRY_VERIFY_WITH_TIMEOUT(!room.server->phones().value(0).connected, EventBound);
    QCOMPARE(room.server->phones().first().cards, QList<CardNumber>({{4, 4}}));
    QVERIFY(room.play->callNext());
    QVERIFY(room.play->callNext());

    // Woken, it comes back with its token and what it has seen: the whole state, its card with it.
    PhoneClient woken(room.server->port());
    const QJsonObject welcome = woken.join(room.server->joinKey(), token, seen);
    QCOMPARE(text(welcome, "token"), token);
    QCOMPARE(welcome.value(QStringLiteral("seq")).toInteger(), room.play->sequence());
    const QJsonObject state = woken.next(QStringLiteral("state"));
    QCOMPARE(state.value(QStringLiteral("count")).toInt(), 8);
    QCOMPARE(cardsOf(state.value(QStringLiteral("you")).toObject()), QStringList{"4-4"});
    QCOMPARE(room.server->phones().size(), 1);
    QVERIFY(room.server->phones().first().connected);

    // One that has seen everything gets no state again: the next it hears is the answer to its next message.
    PhoneClient current(room.server->port());
    QCOMPARE(text(current.join(room.server->joinKey(), token, room.play->sequence()), "type"),
             QStringLiteral("welcome"));
    current.send(message(QStringLiteral("name"), {{QStringLiteral("name"), QStringLiteral("Cleo")}}));
    current.next(QStringLiteral("you"));
    QVERIFY(!current.typesUntaken().contains(QStringLiteral("state")));
    for (const QJsonObject &each : current.messages)
        QVERIFY(text(each, "type") != u"state");
    // A token nobody was given is a new player.
    PhoneClient stranger(room.server->port());
    QVERIFY(text(stranger.join(room.server->joinKey(), QStringLiteral("made-up-token")), "token") != u"made-up-token");
}

void RoomServerTest::twoTabs()
{
    room.start();
    auto first = room.joinedPhone();
    const QString token = text(first->messages.first(), "token");
    first->send(take(QStringLiteral("5-1"), codeOf(room.game, {5, 1})));
    first->next(QStringLiteral("you"));
    PhoneClient second(room.server->port());
    QCOMPARE(text(second.join(room.server->joinKey(), token), "token"), token);
    QCOMPARE(cardsOf(second.next(QStringLiteral("state")).value(QStringLiteral("you")).toObject()), QStringList{"5-1"});
    QVERIFY(!first->next(QStringLiteral("replaced")).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(first->closed, EventBound);
    // The newest holds the cards; the calls go to it.
    QVERIFY(room.play->callNext());
    QVERIFY(!second.next(QStringLiteral("call")).isEmpty());
    QCOMPARE(room.server->phones().size(), 1);
    QVERIFY(room.server->phones().first().connected);
}

void RoomServerTest::joiningAgainLeavesNoPlayerBehind()
{
    room.start();
    auto phone = room.joinedPhone();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(text(phone->join(room.server->joinKey()), "type"), QStringLiteral("welcome"));
    QCOMPARE(room.server->phones().size(), 1);
    phone.reset();
    QTRY_VERIFY_WITH_TIMEOUT(room.server->phones().isEmpty(), EventBound);
}

void RoomServerTest::anotherGameTakesTheCardsAway()
{
    room.start();
    auto phone = room.joinedPhone();
    phone->send(take(QStringLiteral("8-2"), codeOf(room.game, {8, 2})));
    QCOMPARE(cardsOf(phone->next(QStringLiteral("you"))), QStringList{"8-2"});
    Game other = newGame(QStringLiteral("XYZ789"), GameSetup());
    other.secret = newGameSecret();
    room.play->play(other);
    const QJsonObject state = phone->next(QStringLiteral("state"));
    QCOMPARE(state.value(QStringLiteral("game")).toObject().value(QStringLiteral("code")).toString(),
             QStringLiteral("XYZ789"));
    QCOMPARE(cardsOf(state.value(QStringLiteral("you")).toObject()), QStringList());
    QVERIFY(room.server->phones().first().cards.isEmpty());
    // The join key is the new game's.
    QCOMPARE(text(PhoneClient(room.server->port()).join(room.server->joinKey()), "type"), QStringLiteral("welcome"));
}

void RoomServerTest::badMessages_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("reason"); // empty: answered with `you`, whose name is `what`
    QTest::newRow("not JSON") << "{\"type\": \"name\""
                              << "message"
                              << "bad";
    QTest::newRow("not an object") << "[\"name\"]"
                                   << "message"
                                   << "bad";
    QTest::newRow("an unknown type") << "{\"type\": \"shout\"}"
                                     << "message"
                                     << "bad";
    QTest::newRow("no type") << "{\"name\": \"Ed\"}"
                             << "message"
                             << "bad";
    QTest::newRow("a number for a name") << "{\"type\": \"name\", \"name\": 5}"
                                         << "message"
                                         << "bad";
    QTest::newRow("a count of seven") << "{\"type\": \"deal\", \"count\": 7}"
                                      << "message"
                                      << "bad";
    QTest::newRow("half a card") << "{\"type\": \"deal\", \"count\": 1.5}"
                                 << "message"
                                 << "bad";
    QTest::newRow("a card number as long as a book") << "{\"type\": \"take\", \"card\": \"" + QString(100, u'1') + "\"}"
                                                     << "message"
                                                     << "bad";
    QTest::newRow("binary") << "BINARY"
                            << "message"
                            << "bad";
    QTest::newRow("a long name cut") << "{\"type\": \"name\", \"name\": \"" + QString(40, u'x') + "\"}"
                                     << QString(24, u'x') << "";
    QTest::newRow("control characters taken out")
        << "{\"type\": \"name\", \"name\": \"An\\u0000na\\n\\u202e \\u0007Bob \"}"
        << "Anna Bob"
        << "";
}

void RoomServerTest::badMessages()
{
    QFETCH(QString, sent);
    QFETCH(QString, what);
    QFETCH(QString, reason);
    room.start();
    auto phone = room.joinedPhone();
    if (sent == u"BINARY")
        phone->socket.sendBinaryMessage(QByteArrayLiteral("{\"type\": \"name\", \"name\": \"Ed\"}"));
    else
        phone->sendRaw(sent);
    if (reason.isEmpty()) {
        QCOMPARE(text(phone->next(QStringLiteral("you")), "name"), what);
        QCOMPARE(room.server->phones().first().name, what);
    } else {
        const QJsonObject refused = phone->next(QStringLiteral("refused"));
        QCOMPARE(text(refused, "what"), what);
        QCOMPARE(text(refused, "reason"), reason);
    }
    // The connection stays.
    phone->send(message(QStringLiteral("name"), {{QStringLiteral("name"), QStringLiteral("Fay")}}));
    QCOMPARE(text(phone->next(QStringLiteral("you")), "name"), QStringLiteral("Fay"));
    QVERIFY(phone->connected());
}

void RoomServerTest::hugeMessageClosesTheConnection()
{
    room.start();
    auto phone = room.joinedPhone();
    phone->sendRaw(QStringLiteral("{\"type\": \"name\", \"name\": \"") + QString(5 * 1000 * 1000, u'a')
                   + QStringLiteral("\"}"));
    QTRY_VERIFY_WITH_TIMEOUT(phone->closed, EventBound);
    // It held no cards: nothing to come back for.
    QTRY_VERIFY_WITH_TIMEOUT(room.server->phones().isEmpty(), EventBound);
}

void RoomServerTest::floodClosesTheConnection_data()
{
    QTest::addColumn<bool>("binary");
    QTest::newRow("names") << false;
    QTest::newRow("binary frames") << true;
}

// A page sends a message a tap; a thousand at once is no page, and costs the game nothing more.
void RoomServerTest::floodClosesTheConnection()
{
    QFETCH(bool, binary);
    room.start();
    auto phone = room.joinedPhone();
    auto other = room.joinedPhone();
    for (int message = 0; message < 1000; ++message) {
        if (binary)
            phone->socket.sendBinaryMessage(QByteArray(8, 'x'));
        else
            phone->send(QJsonObject{{QStringLiteral("type"), QStringLiteral("name")},
                                    {QStringLiteral("name"), QStringLiteral("Flood %1").arg(message)}});
    }
    QTRY_VERIFY_WITH_TIMEOUT(phone->closed, EventBound);
    // Fewer answers came than messages went.
    QVERIFY(phone->messages.size() < 500);
    // Another phone plays on.
    other->send(
        QJsonObject{{QStringLiteral("type"), QStringLiteral("name")}, {QStringLiteral("name"), QStringLiteral("Gus")}});
    QCOMPARE(text(other->next(QStringLiteral("you")), "name"), QStringLiteral("Gus"));
}

QTEST_GUILESS_MAIN(RoomServerTest)
#include "room_server.moc"
