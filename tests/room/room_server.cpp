// The room server on 127.0.0.1 with phones as QWebSocket clients and a real game in play on a game file in a
// temporary data folder: joining, printed cards and their check codes, held cards, cards dealt, every call
// and undo on every phone in order, claims and their verdicts, coming back after sleep, two tabs, and what a
// phone must not be able to do.

#include "room/CodeBudget.h"
#include "room/RoomServer.h"

#include "PhoneClient.h"
#include "cards/CheckCode.h"
#include "game/GameLibrary.h"
#include "play/GamePlay.h"
#include "support/Patience.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

namespace {

// The game code every game here is made with; cardsDealt reads the saved file back under it.
const QString Code = QStringLiteral("ABC234");
// A fixed moment, used both as GamePlay's clock and as the time the sheets are recorded as made,
// so every run sees the same time.
const QDateTime Evening(QDate(2026, 12, 13), QTime(19, 0));

QJsonObject message(const QString &type, const QJsonObject &fields = {})
{
    // Copies the fields and then sets "type", so a "type" key passed in fields is replaced by the
    // given type.
    QJsonObject whole = fields;
    whole.insert(QStringLiteral("type"), type);
    return whole;
}

QJsonObject take(const QString &card, const QString &code)
{
    // Card and code are both sent as free strings, so rows can send unreadable numbers, wrong
    // codes or empty ones just as a phone could.
    return message(QStringLiteral("take"), {{QStringLiteral("card"), card}, {QStringLiteral("code"), code}});
}

QString text(const QJsonObject &object, const char *field)
{
    // A missing field or one that is not a string reads as an empty QString, which the checks
    // below treat as absent.
    return object.value(QLatin1StringView(field)).toString();
}

QStringList cardsOf(const QJsonObject &you)
{
    // Keeps the order of the "cards" array; with no array the list is empty, which the checks
    // compare against QStringList() to mean that no card is held.
    QStringList numbers;
    for (const QJsonValue &card : you.value(QStringLiteral("cards")).toArray())
        numbers << card.toObject().value(QStringLiteral("number")).toString();
    return numbers;
}

// A 75-ball game of sheets 1-10 with check codes, whose calls complete card 1-1's top row.
Game savedGame(bool withSecret)
{
    Game game = newGame(Code, GameSetup());
    // Without a secret there is no check code to match, which is the case
    // printedCardWithoutCodesWaitsForApproval starts with.
    if (withSecret)
        game.secret = newGameSecret();
    // Row 0 is the top row, so one call per column is added: five calls on this grid, the count
    // that join later expects in the state.
    const Card card = gameCard(game.code, game.setup, {1, 1});
    for (int column = 0; column < card.grid.columns; ++column)
        game.calls << card.at(column, 0);
    // Sheets 1 through 10 are recorded as made, so card 11-1 is refused with reason "card" while
    // 3-2 can be taken.
    game.recordMade(1, 10, Evening);
    // The folder is made before the save, so the file lands in the environment's games folder,
    // where GamePlay and ::savedGame(Code) read it.
    QDir().mkpath(gamesFolder());
    saveGame(savedGamePath(game.code), game);
    return game;
}

// The answer's status line and body to a GET of `target` from 127.0.0.1.
std::pair<QByteArray, QByteArray> get(quint16 port, const QByteArray &target)
{
    QTcpSocket socket;
    QByteArray received;
    // Bytes are gathered as they arrive, because the answer may come in several reads before the
    // server closes.
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { received += socket.readAll(); });
    socket.connectToHost(QHostAddress::LocalHost, port);
    // The request asks for no close, so the wait below ends only when the server drops the
    // connection itself or EventBound runs out.
    socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n\r\n");
    QSignalSpy gone(&socket, &QTcpSocket::disconnected);
    gone.wait(EventBound);
    // Picks up any bytes still buffered when the wait ends, whether it saw the disconnect or timed
    // out.
    received += socket.readAll();
    // The status line runs up to the first CRLF and the body starts after the blank line; with no
    // blank line the body is empty, and with no answer at all both are empty, so the status
    // comparison fails.
    const qsizetype end = received.indexOf("\r\n\r\n");
    return {received.left(received.indexOf("\r\n")), end < 0 ? QByteArray() : received.sliced(end + 4)};
}

QString codeOf(const Game &game, CardNumber card)
{
    // The code a player would read off the printed card; the rows use it as "the right code".
    return checkCode(game.secret, card);
}

} // namespace

// Each slot gets a fresh environment from init. Most slots build their room through startRoom;
// pictures builds its own. The server, play and game fields are shared by the slot and its
// helpers.
class RoomServerTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void join_data();
    void join();
    void takePrintedCard_data();
    void takePrintedCard();
    void heldCardReleased();
    void cardsDealt();
    void callsReachEveryPhoneInOrder();
    void claimToldToItsPhoneAlone();
    void catchUpAfterSleep();
    void twoTabs();
    void wrongCodesSpendTheBudget();
    void codeBudgetComesBack_data();
    void codeBudgetComesBack();
    void printedCardWithoutCodesWaitsForApproval_data();
    void printedCardWithoutCodesWaitsForApproval();
    void badMessages_data();
    void badMessages();
    void hugeMessageClosesTheConnection();
    void pictures_data();
    void pictures();

private:
    // Saves a game, opens it in GamePlay and starts the server on the loopback address; with
    // withSecret false the game has no check codes.
    void startRoom(bool withSecret = true);
    // A phone joined with the right key.
    std::unique_ptr<PhoneClient> joinedPhone();

    std::unique_ptr<TestEnvironment> environment;
    // Shared with the RoomServer built on it, so calls, undos and confirmations made here reach
    // the phones through the server.
    std::shared_ptr<GamePlay> play;
    std::unique_ptr<RoomServer> server;
    // The game as saved, kept for working out codes and expected calls; it does not follow the
    // calls made later through play.
    Game game;
};

void RoomServerTest::init()
{
    environment = std::make_unique<TestEnvironment>();
}

void RoomServerTest::cleanup()
{
    // Torn down in the reverse order of building: the server holds a share of play and goes first,
    // and the environment goes last.
    server.reset();
    play.reset();
    environment.reset();
}

void RoomServerTest::startRoom(bool withSecret)
{
    game = savedGame(withSecret);
    // The clock always answers Evening, so anything GamePlay stamps with a time is the same on
    // every run.
    play = std::make_shared<GamePlay>([] { return Evening; });
    play->play(game);
    // The room is only served once this GamePlay owns the game it opened.
    QVERIFY(play->owned());
    server = std::make_unique<RoomServer>(play);
    // The spy is made before startOn, so the single runningChanged it emits is counted.
    QSignalSpy running(server.get(), &RoomServer::runningChanged);
    // On failure the server's own errorString is shown.
    QVERIFY2(server->startOn(QHostAddress::LocalHost), qPrintable(server->errorString()));
    QCOMPARE(running.size(), 1);
    QVERIFY(server->running());
}

std::unique_ptr<PhoneClient> RoomServerTest::joinedPhone()
{
    // The welcome stays first in the phone's messages, where catchUpAfterSleep and twoTabs read
    // the token and callsReachEveryPhoneInOrder reads the starting seq.
    auto phone = std::make_unique<PhoneClient>(server->port());
    const QJsonObject welcome = phone->join(server->joinKey());
    // qFatal is used because QVERIFY cannot return from a function that returns a value.
    if (text(welcome, "type") != u"welcome")
        qFatal("the phone was not let in");
    return phone;
}

void RoomServerTest::join_data()
{
    // The real key exists only once the room runs, so rows use placeholders that join() swaps for
    // it.
    QTest::addColumn<QString>("key"); // KEY: the game's join key
    QTest::addColumn<QString>("answer");
    QTest::newRow("the join key") << "KEY"
                                  << "welcome";
    // Lower case with a dash after the fourth character: a key "ABCDEFGH" would be sent as
    // "abcd-efgh".
    QTest::newRow("the join key typed in lower case with a dash") << "key-lower"
                                                                  << "welcome";
    // Eight characters, the same length as a real key, so only its value is wrong.
    QTest::newRow("a wrong key") << "ABCD2345"
                                 << "refused";
    QTest::newRow("no key") << ""
                            << "refused";
    // The first seven of the key's eight characters.
    QTest::newRow("the key cut short") << "key-short"
                                       << "refused";
}

void RoomServerTest::join()
{
    QFETCH(QString, key);
    QFETCH(QString, answer);
    startRoom();
    const QString joinKey = server->joinKey();
    QCOMPARE(joinKey.size(), 8);
    // The first join address ends with the port and the key as a query, the form a phone opens to
    // join.
    QVERIFY(
        server->joinAddresses().constFirst().endsWith(QStringLiteral(":%1/?key=%2").arg(server->port()).arg(joinKey)));
    if (key == u"KEY")
        key = joinKey;
    else if (key == u"key-lower")
        key = joinKey.left(4).toLower() + u'-' + joinKey.sliced(4).toLower();
    else if (key == u"key-short")
        key = joinKey.left(7);

    PhoneClient phone(server->port());
    const QJsonObject first = phone.join(key);
    QCOMPARE(text(first, "type"), answer);
    if (answer == u"refused") {
        QCOMPARE(text(first, "reason"), QStringLiteral("key"));
        // The refusal carries a reason code for the phone and a non-empty text to show.
        QVERIFY(!text(first, "text").isEmpty());
        // Not joined: nothing else is answered but a refusal to join first.
        phone.send(take(QStringLiteral("1-1"), codeOf(game, {1, 1})));
        QCOMPARE(text(phone.next(QStringLiteral("refused")), "reason"), QStringLiteral("join"));
        QCOMPARE(server->phones().size(), 0);
        return;
    }
    // A token of at least 20 characters, which the phone keeps so it can come back as the same
    // player.
    QVERIFY(text(first, "token").size() >= 20);
    // The welcome's seq is play's sequence at the moment of joining, the point the state that
    // follows is current to.
    QCOMPARE(first.value(QStringLiteral("seq")).toInteger(), play->sequence());
    const QJsonObject state = phone.next(QStringLiteral("state"));
    QCOMPARE(state.value(QStringLiteral("game")).toObject().value(QStringLiteral("code")).toString(), Code);
    QCOMPARE(state.value(QStringLiteral("game")).toObject().value(QStringLiteral("kind")).toString(),
             QStringLiteral("75"));
    // Five calls out of 75: exactly the top row of 1-1 that savedGame called.
    QCOMPARE(state.value(QStringLiteral("count")).toInt(), 5);
    QCOMPARE(state.value(QStringLiteral("of")).toInt(), 75);
    QCOMPARE(state.value(QStringLiteral("calls")).toArray().size(), 5);
    const QJsonObject firstCall = state.value(QStringLiteral("calls")).toArray().first().toObject();
    QCOMPARE(firstCall.value(QStringLiteral("n")).toInt(), game.calls.first());
    // Each call carries its number and its shown text as the game's kind renders it.
    QCOMPARE(firstCall.value(QStringLiteral("text")).toString(), game.kind().callShown(game.setup, game.calls.first()));
    const QJsonObject pattern = state.value(QStringLiteral("pattern")).toObject();
    QCOMPARE(pattern.value(QStringLiteral("name")).toString(), game.currentPattern().name);
    // The current pattern is sent with its name and its five cells.
    QCOMPARE(pattern.value(QStringLiteral("cells")).toArray().size(), 5);
    // The server's list can lag behind the welcome reaching the phone, so this is retried until
    // EventBound.
    QTRY_COMPARE_WITH_TIMEOUT(server->phones().size(), 1, EventBound);
    QVERIFY(server->phones().first().connected);
}

void RoomServerTest::takePrintedCard_data()
{
    QTest::addColumn<QString>("card");
    // RIGHT is the card's own check code; OTHER is card 1-2's.
    QTest::addColumn<QString>("code");    // RIGHT: the card's own check code; OTHER: card 1-2's
    QTest::addColumn<QString>("refused"); // empty when taken
    QTest::newRow("the right code") << "3-2"
                                    << "RIGHT"
                                    << "";
    // Placeholder: the right code in lower case with a dash, worked out in takePrintedCard.
    QTest::newRow("the right code typed in lower case") << "3-2"
                                                        << "right-lower"
                                                        << "";
    QTest::newRow("a wrong code") << "3-2"
                                  << "222"
                                  << "code";
    // A real code, but for card 1-2, so a code is matched to its own card only.
    QTest::newRow("another card's code") << "3-2"
                                         << "OTHER"
                                         << "code";
    QTest::newRow("no code") << "3-2"
                             << ""
                             << "code";
    // Sheet 11 lies past the ten sheets recorded as made.
    QTest::newRow("a sheet not made") << "11-1"
                                      << "RIGHT"
                                      << "card";
    // Sheet 3 is made, but it has no card 5.
    QTest::newRow("a card the sheet does not have") << "3-5"
                                                    << "RIGHT"
                                                    << "card";
    // Not readable as a card number at all.
    QTest::newRow("no card number") << "three"
                                    << "RIGHT"
                                    << "card";
}

void RoomServerTest::takePrintedCard()
{
    QFETCH(QString, card);
    QFETCH(QString, code);
    QFETCH(QString, refused);
    startRoom();
    QString ignored;
    // The reading error text is dropped; an unreadable number comes back with no sheet.
    const CardNumber number = game.kind().readCardNumber(game.setup, card, &ignored);
    if (code == u"RIGHT")
        code = codeOf(game, number.sheet ? number : CardNumber{1, 1});
    else if (code == u"right-lower")
        code = codeOf(game, number).toLower().insert(1, u'-');
    else if (code == u"OTHER")
        code = codeOf(game, {1, 2});
    auto phone = joinedPhone();
    // Made after the join, so only changes from the take are counted.
    QSignalSpy phonesChanged(server.get(), &RoomServer::phonesChanged);
    phone->send(take(card, code));
    if (!refused.isEmpty()) {
        const QJsonObject answer = phone->next(QStringLiteral("refused"));
        QCOMPARE(text(answer, "what"), QStringLiteral("take"));
        QCOMPARE(text(answer, "reason"), refused);
        // A refused take leaves the phone holding nothing.
        QVERIFY(server->phones().first().cards.isEmpty());
        return;
    }
    const QJsonObject you = phone->next(QStringLiteral("you"));
    QCOMPARE(cardsOf(you), QStringList{card});
    const QJsonObject held = you.value(QStringLiteral("cards")).toArray().first().toObject();
    QCOMPARE(held.value(QStringLiteral("code")).toString(), codeOf(game, number));
    // A printed card taken by its code is not a dealt card.
    QCOMPARE(held.value(QStringLiteral("dealt")).toBool(), false);
    QCOMPARE(held.value(QStringLiteral("heads")).toArray().size(), 5);
    // The card as dealt: every cell's call, the free centre.
    const Card dealt = gameCard(game.code, game.setup, number);
    const QJsonArray cells = held.value(QStringLiteral("cells")).toArray();
    QCOMPARE(cells.size(), dealt.cells.size());
    // The cells come in the same order as Card::cells, each with its call number.
    for (qsizetype cell = 0; cell < cells.size(); ++cell)
        QCOMPARE(cells[cell].toObject().value(QStringLiteral("n")).toInt(), dealt.cells[cell]);
    // Cell 12 is the centre of a 5×5 grid (row 2 × 5 + column 2), sent marked free.
    QVERIFY(cells[12].toObject().value(QStringLiteral("free")).toBool());
    QCOMPARE(server->phones().first().cards, QList<CardNumber>{number});
    QVERIFY(!phonesChanged.isEmpty());
}

void RoomServerTest::heldCardReleased()
{
    startRoom();
    auto anna = joinedPhone();
    auto ben = joinedPhone();
    const QString code = codeOf(game, {2, 1});
    anna->send(take(QStringLiteral("2-1"), code));
    QCOMPARE(cardsOf(anna->next(QStringLiteral("you"))), QStringList{"2-1"});
    ben->send(take(QStringLiteral("2-1"), code));
    // A card held by one phone is refused to another with reason "held", even with the right code.
    QCOMPARE(text(ben->next(QStringLiteral("refused")), "reason"), QStringLiteral("held"));

    QVERIFY(server->release({2, 1}));
    // A second release of the same card returns false, since nothing holds it any more.
    QVERIFY(!server->release({2, 1}));
    // The phone that lost the card is told it holds none.
    QCOMPARE(cardsOf(anna->next(QStringLiteral("you"))), QStringList());
    ben->send(take(QStringLiteral("2-1"), code));
    QCOMPARE(cardsOf(ben->next(QStringLiteral("you"))), QStringList{"2-1"});
    // A phone lets its own card go.
    ben->send(message(QStringLiteral("drop"), {{QStringLiteral("card"), QStringLiteral("2-1")}}));
    QCOMPARE(cardsOf(ben->next(QStringLiteral("you"))), QStringList());
}

void RoomServerTest::cardsDealt()
{
    startRoom();
    auto anna = joinedPhone();
    // The name is set before dealing, so the dealt cards are saved with it.
    anna->send(message(QStringLiteral("name"), {{QStringLiteral("name"), QStringLiteral("Anna")}}));
    QCOMPARE(text(anna->next(QStringLiteral("you")), "name"), QStringLiteral("Anna"));
    anna->send(message(QStringLiteral("deal"), {{QStringLiteral("count"), 6}}));
    const QJsonObject you = anna->next(QStringLiteral("you"));
    // Cards are dealt from sheet 10000 downwards, one card after another: after 10000-4 comes
    // 9999-1.
    const QStringList dealt{"10000-1", "10000-2", "10000-3", "10000-4", "9999-1", "9999-2"};
    QCOMPARE(cardsOf(you), dealt);
    const QJsonObject first = you.value(QStringLiteral("cards")).toArray().first().toObject();
    QVERIFY(first.value(QStringLiteral("dealt")).toBool());
    QCOMPARE(first.value(QStringLiteral("cells")).toArray()[0].toObject().value(QStringLiteral("n")).toInt(),
             gameCard(game.code, game.setup, {10000, 1}).cells[0]);

    // The next phone gets the next cards down; more than a phone holds are refused.
    auto ben = joinedPhone();
    ben->send(message(QStringLiteral("deal"), {{QStringLiteral("count"), 2}}));
    // Dealing goes on where the last deal stopped, whichever phone asked.
    QCOMPARE(cardsOf(ben->next(QStringLiteral("you"))), (QStringList{"9999-3", "9999-4"}));
    anna->send(message(QStringLiteral("deal"), {{QStringLiteral("count"), 6}}));
    // The second deal of six is granted, so this phone holds twelve and a thirteenth card is
    // refused with reason "many".
    anna->send(message(QStringLiteral("deal"), {{QStringLiteral("count"), 1}}));
    QCOMPARE(text(anna->next(QStringLiteral("refused")), "reason"), QStringLiteral("many"));

    // Kept in the game's file with the player's name, and checked by number as a printed card is.
    const SavedGame saved = ::savedGame(Code);
    QCOMPARE(saved.state, GameLoad::Loaded);
    // 14 = 6 + 2 + 6 cards dealt across both phones.
    QCOMPARE(saved.game.phoneCards.size(), 14);
    QCOMPARE(saved.game.phoneCards.first(), (PhoneCard{{10000, 1}, QStringLiteral("Anna")}));
    // Index 6 is the second phone's first card, 9999-3; that phone never set a name, so the name
    // is empty.
    QCOMPARE(saved.game.phoneCards[6], (PhoneCard{{9999, 3}, QString()}));
    // Dealt cards count as made when checked, although they lie far past the printed sheets 1-10.
    QVERIFY(play->check({10000, 1}).state != ClaimState::NotMade);
    // 9000-1 was neither printed nor dealt.
    QCOMPARE(play->check({9000, 1}).state, ClaimState::NotMade);
}

void RoomServerTest::callsReachEveryPhoneInOrder()
{
    startRoom();
    std::vector<std::unique_ptr<PhoneClient>> phones;
    for (int i = 0; i < 3; ++i) {
        phones.push_back(joinedPhone());
        // Each phone takes its joining state first, so the calls are the next messages it expects.
        phones.back()->next(QStringLiteral("state"));
    }
    QList<int> made;
    for (int i = 0; i < 4; ++i) {
        // Each call is kept in made, so every phone can be checked against the same order.
        QVERIFY(play->callNext());
        made << play->game().calls.last();
    }
    QVERIFY(play->undoLastCall());
    // Turning on stage play changes the play, which sends each phone a whole new state after the
    // undo.
    play->setStagePlay(true);
    for (const auto &phone : phones) {
        // The chain starts at the welcome's seq.
        qint64 last = phone->messages.first().value(QStringLiteral("seq")).toInteger();
        for (const int call : made) {
            const QJsonObject told = phone->next(QStringLiteral("call"));
            QCOMPARE(told.value(QStringLiteral("n")).toInt(), call);
            // Each call's "after" is the seq of the message before it, and its own seq is higher,
            // so the messages form an unbroken chain from the welcome.
            QCOMPARE(told.value(QStringLiteral("after")).toInteger(), last);
            QVERIFY(told.value(QStringLiteral("seq")).toInteger() > last);
            last = told.value(QStringLiteral("seq")).toInteger();
        }
        const QJsonObject undo = phone->next(QStringLiteral("undo"));
        QCOMPARE(undo.value(QStringLiteral("n")).toInt(), made.last());
        // 8 = the 5 saved calls + 4 made − 1 undone.
        QCOMPARE(undo.value(QStringLiteral("count")).toInt(), 8);
        QCOMPARE(undo.value(QStringLiteral("after")).toInteger(), last);
        // A change of play sends the whole state.
        const QJsonObject state = phone->next(QStringLiteral("state"));
        QCOMPARE(state.value(QStringLiteral("seq")).toInteger(), play->sequence());
        QCOMPARE(text(state, "stage"), play->game().kind().stages(game.setup).first());
        QCOMPARE(state.value(QStringLiteral("count")).toInt(), 8);
        // Nothing is left unread: the calls, the undo and the state were all that was sent.
        QCOMPARE(phone->typesUntaken(), QStringList());
    }
}

void RoomServerTest::claimToldToItsPhoneAlone()
{
    startRoom();
    auto anna = joinedPhone();
    auto ben = joinedPhone();
    anna->send(message(QStringLiteral("name"), {{QStringLiteral("name"), QStringLiteral("Anna")}}));
    anna->send(take(QStringLiteral("1-1"), codeOf(game, {1, 1})));
    QCOMPARE(cardsOf(anna->next(QStringLiteral("you"))), QStringList());
    // The name and the take are each answered with a "you"; the first comes before the card is
    // held.
    QCOMPARE(cardsOf(anna->next(QStringLiteral("you"))), QStringList{"1-1"});
    // Only a card of its own.
    ben->send(message(QStringLiteral("bingo"), {{QStringLiteral("card"), QStringLiteral("1-1")}}));
    // A claim on a card the phone does not hold is refused, and no claim is recorded.
    QCOMPARE(text(ben->next(QStringLiteral("refused")), "what"), QStringLiteral("bingo"));
    QVERIFY(play->claims().isEmpty());

    anna->send(message(QStringLiteral("bingo"), {{QStringLiteral("card"), QStringLiteral("1-1")}}));
    const QJsonObject checking = anna->next(QStringLiteral("verdict"));
    QCOMPARE(text(checking, "state"), QStringLiteral("checking"));
    QCOMPARE(text(checking, "card"), QStringLiteral("1-1"));
    QCOMPARE(play->claims().size(), 1);
    const Claim claim = play->claims().first();
    QCOMPARE(claim.card, (CardNumber{1, 1}));
    // The claim is recorded under the name the phone set.
    QCOMPARE(claim.from, QStringLiteral("Anna"));
    QCOMPARE(server->claimantOf(claim.id), QStringLiteral("Anna"));

    // Confirming the claim succeeds; savedGame called the whole of 1-1's top row.
    QVERIFY(play->confirm(claim.id));
    const QJsonObject confirmed = anna->next(QStringLiteral("verdict"));
    QCOMPARE(text(confirmed, "state"), QStringLiteral("confirmed"));
    QVERIFY(text(confirmed, "text").contains(QStringLiteral("1-1")));
    // The winner goes to every phone, not only the one that claimed.
    for (PhoneClient *phone : {anna.get(), ben.get()}) {
        const QJsonObject winner = phone->next(QStringLiteral("winner"));
        QCOMPARE(text(winner, "card"), QStringLiteral("1-1"));
        QCOMPARE(text(winner, "name"), QStringLiteral("Anna"));
        QCOMPARE(text(winner, "pattern"), game.currentPattern().name);
    }
    // The verdicts went to Anna's phone alone.
    for (const QJsonObject &each : ben->messages)
        QVERIFY(text(each, "type") != u"verdict");
    // A claim typed in the Caller has no phone.
    const int typed = play->claim({2, 1});
    QCOMPARE(server->claimantOf(typed), QString());
}

void RoomServerTest::catchUpAfterSleep()
{
    startRoom();
    QString token;
    qint64 seen = 0;
    {
        auto phone = joinedPhone();
        token = text(phone->messages.first(), "token");
        phone->send(take(QStringLiteral("4-4"), codeOf(game, {4, 4})));
        phone->next(QStringLiteral("you"));
        QVERIFY(play->callNext());
        // seen is the seq of the last message the phone got before it went.
        seen = phone->next(QStringLiteral("call")).value(QStringLiteral("seq")).toInteger();
    }
    // The phone sleeps: it is listed without a connection, its card held.
    QTRY_VERIFY_WITH_TIMEOUT(!server->phones().value(0).connected, EventBound);
    QCOMPARE(server->phones().first().cards, QList<CardNumber>({{4, 4}}));
    // Two more calls are made while the phone is away, so 5 + 1 + 2 = 8 calls reach it in the
    // state.
    QVERIFY(play->callNext());
    QVERIFY(play->callNext());

    // Woken, it comes back with its token and what it has seen: the whole state, its card with it.
    PhoneClient woken(server->port());
    // Coming back with its token and the last seq it saw; it is behind, so a whole state follows,
    // and the token is kept.
    const QJsonObject welcome = woken.join(server->joinKey(), token, seen);
    QCOMPARE(text(welcome, "token"), token);
    QCOMPARE(welcome.value(QStringLiteral("seq")).toInteger(), play->sequence());
    const QJsonObject state = woken.next(QStringLiteral("state"));
    QCOMPARE(state.value(QStringLiteral("count")).toInt(), 8);
    QCOMPARE(cardsOf(state.value(QStringLiteral("you")).toObject()), QStringList{"4-4"});
    // Still one phone: coming back with a token does not add another entry.
    QCOMPARE(server->phones().size(), 1);
    QVERIFY(server->phones().first().connected);

    // One that has seen everything gets no state again: the next it hears is the answer to its next message.
    PhoneClient current(server->port());
    // Having seen play's current sequence, this phone is not behind, so no state follows the
    // welcome.
    QCOMPARE(text(current.join(server->joinKey(), token, play->sequence()), "type"), QStringLiteral("welcome"));
    current.send(message(QStringLiteral("name"), {{QStringLiteral("name"), QStringLiteral("Cleo")}}));
    current.next(QStringLiteral("you"));
    QVERIFY(!current.typesUntaken().contains(QStringLiteral("state")));
    for (const QJsonObject &each : current.messages)
        QVERIFY(text(each, "type") != u"state");
    // A token nobody was given is a new player.
    PhoneClient stranger(server->port());
    // A made-up token is not taken over; a new one is handed out.
    QVERIFY(text(stranger.join(server->joinKey(), QStringLiteral("made-up-token")), "token") != u"made-up-token");
}

void RoomServerTest::twoTabs()
{
    startRoom();
    auto first = joinedPhone();
    const QString token = text(first->messages.first(), "token");
    first->send(take(QStringLiteral("5-1"), codeOf(game, {5, 1})));
    first->next(QStringLiteral("you"));
    PhoneClient second(server->port());
    // A second connection with the same token is the same player and gets its cards in the state.
    QCOMPARE(text(second.join(server->joinKey(), token), "token"), token);
    QCOMPARE(cardsOf(second.next(QStringLiteral("state")).value(QStringLiteral("you")).toObject()), QStringList{"5-1"});
    // The older connection is told it was replaced and is then closed.
    QVERIFY(!first->next(QStringLiteral("replaced")).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(first->closed, EventBound);
    // The newest holds the cards; the calls go to it.
    QVERIFY(play->callNext());
    QVERIFY(!second.next(QStringLiteral("call")).isEmpty());
    QCOMPARE(server->phones().size(), 1);
    QVERIFY(server->phones().first().connected);
}

void RoomServerTest::wrongCodesSpendTheBudget()
{
    startRoom();
    auto phone = joinedPhone();
    // Each wrong code is refused with reason "code" until five have been spent.
    for (int i = 0; i < 5; ++i) {
        phone->send(take(QStringLiteral("6-1"), QStringLiteral("222")));
        QCOMPARE(text(phone->next(QStringLiteral("refused")), "reason"), QStringLiteral("code"));
    }
    // Spent: even the right code waits, and so does another phone from the same address, and a join.
    phone->send(take(QStringLiteral("6-1"), codeOf(game, {6, 1})));
    // Once spent, the budget refuses even the right code, with reason "busy".
    QCOMPARE(text(phone->next(QStringLiteral("refused")), "reason"), QStringLiteral("busy"));
    PhoneClient other(server->port());
    // The budget is kept per address, so another connection from the same address is refused even
    // a join.
    QCOMPARE(text(other.join(server->joinKey()), "reason"), QStringLiteral("busy"));
}

void RoomServerTest::codeBudgetComesBack_data()
{
    // Wrong codes spent at the times given (seconds), then how many more are allowed at `at`.
    QTest::addColumn<QList<int>>("spent");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("allowed");
    // Five spent at once leave nothing at that moment.
    QTest::newRow("five at once") << QList<int>{0, 0, 0, 0, 0} << 0 << 0;
    // One comes back after a full minute, and none after 59 seconds.
    QTest::newRow("one back after a minute") << QList<int>{0, 0, 0, 0, 0} << 60 << 1;
    QTest::newRow("not before") << QList<int>{0, 0, 0, 0, 0} << 59 << 0;
    QTest::newRow("all back after five") << QList<int>{0, 0, 0, 0, 0} << 300 << 5;
    // Spends at 0, 30, 60, 90, 100 and 110 seconds: with one back at 60 the sixth still fits, and
    // at 110 none is left.
    QTest::newRow("spent over time") << QList<int>{0, 30, 60, 90, 100, 110} << 110 << 0;
    // One wrong code a minute: each spend is matched by one coming back, so at 360 seconds four
    // more are still allowed.
    QTest::newRow("a wrong code now and then never runs out") << QList<int>{0, 60, 120, 180, 240, 300, 360} << 360 << 4;
}

void RoomServerTest::codeBudgetComesBack()
{
    QFETCH(QList<int>, spent);
    QFETCH(int, at);
    QFETCH(int, allowed);
    using std::chrono::seconds;
    CodeBudget budget;
    const QHostAddress phone(QStringLiteral("192.168.1.7"));
    for (const int second : spent) {
        // Spent whether allowed or not, as the rows list them, so a row can spend more than five.
        budget.spend(phone, seconds(second));
    }
    int more = 0;
    // At most ten, so a budget that kept allowing could not loop forever.
    while (more < 10 && budget.allows(phone, seconds(at))) {
        budget.spend(phone, seconds(at));
        ++more;
    }
    QCOMPARE(more, allowed);
    // Another address has its own.
    QVERIFY(budget.allows(QHostAddress(QStringLiteral("192.168.1.8")), seconds(at)));
}

void RoomServerTest::printedCardWithoutCodesWaitsForApproval_data()
{
    QTest::addColumn<bool>("approved");
    QTest::newRow("approved") << true;
    QTest::newRow("refused") << false;
}

void RoomServerTest::printedCardWithoutCodesWaitsForApproval()
{
    QFETCH(bool, approved);
    // No secret, so a printed card has no check code and the take goes to the room for approval.
    startRoom(false);
    auto phone = joinedPhone();
    phone->send(message(QStringLiteral("name"), {{QStringLiteral("name"), QStringLiteral("Dora")}}));
    phone->next(QStringLiteral("you"));
    QSignalSpy approvals(server.get(), &RoomServer::approvalsChanged);
    phone->send(take(QStringLiteral("7-3"), QString()));
    // The take is answered with a "you" holding no cards but listing the card as waiting.
    const QJsonObject waiting = phone->next(QStringLiteral("you"));
    QCOMPARE(cardsOf(waiting), QStringList());
    QCOMPARE(waiting.value(QStringLiteral("waiting")).toArray().first().toString(), QStringLiteral("7-3"));
    QCOMPARE(approvals.size(), 1);
    const QList<RoomServer::Approval> asked = server->approvalsWaiting();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().name, QStringLiteral("Dora"));
    QCOMPARE(asked.first().card, (CardNumber{7, 3}));
    // Another phone cannot ask for it meanwhile.
    auto other = joinedPhone();
    other->send(take(QStringLiteral("7-3"), QString()));
    // A card waiting for approval counts as held.
    QCOMPARE(text(other->next(QStringLiteral("refused")), "reason"), QStringLiteral("held"));

    if (approved) {
        server->approve(asked.first().id);
        QCOMPARE(cardsOf(phone->next(QStringLiteral("you"))), QStringList{"7-3"});
        QCOMPARE(server->phones().first().cards, QList<CardNumber>({{7, 3}}));
    } else {
        server->refuse(asked.first().id);
        // On refusal the phone gets a refused with reason "approval", then a "you" still with no
        // cards.
        QCOMPARE(text(phone->next(QStringLiteral("refused")), "reason"), QStringLiteral("approval"));
        QCOMPARE(cardsOf(phone->next(QStringLiteral("you"))), QStringList());
    }
    QVERIFY(server->approvalsWaiting().isEmpty());
    // Two changes: one when the approval was asked and one when it was answered.
    QCOMPARE(approvals.size(), 2);
}

void RoomServerTest::badMessages_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("what");
    // Empty means the message is answered with a "you" whose name is `what`.
    QTest::addColumn<QString>("reason"); // empty: answered with `you`, whose name is `what`
    // The object is never closed, so it does not parse.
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
    // Seven in a single deal is malformed, though a phone can hold twelve over several deals.
    QTest::newRow("a count of seven") << "{\"type\": \"deal\", \"count\": 7}"
                                      << "message"
                                      << "bad";
    QTest::newRow("half a card") << "{\"type\": \"deal\", \"count\": 1.5}"
                                 << "message"
                                 << "bad";
    QTest::newRow("a card number as long as a book") << "{\"type\": \"take\", \"card\": \"" + QString(100, u'1') + "\"}"
                                                     << "message"
                                                     << "bad";
    // Placeholder: badMessages sends a valid name message in a binary frame instead.
    QTest::newRow("binary") << "BINARY"
                            << "message"
                            << "bad";
    // A 40-character name is cut to its first 24 characters.
    QTest::newRow("a long name cut") << "{\"type\": \"name\", \"name\": \"" + QString(40, u'x') + "\"}"
                                     << QString(24, u'x') << "";
    // Dropping the NUL joins "An" and "na"; dropping the newline, the U+202E and the BEL leaves
    // one space between the words and none at the end: "Anna Bob".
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
    startRoom();
    auto phone = joinedPhone();
    if (sent == u"BINARY")
        phone->socket.sendBinaryMessage(QByteArrayLiteral("{\"type\": \"name\", \"name\": \"Ed\"}"));
    else
        phone->sendRaw(sent);
    if (reason.isEmpty()) {
        QCOMPARE(text(phone->next(QStringLiteral("you")), "name"), what);
        QCOMPARE(server->phones().first().name, what);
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
    startRoom();
    auto phone = joinedPhone();
    // Five million characters in one text message is enough to close the connection rather than be
    // refused.
    phone->sendRaw(QStringLiteral("{\"type\": \"name\", \"name\": \"") + QString(5 * 1000 * 1000, u'a')
                   + QStringLiteral("\"}"));
    QTRY_VERIFY_WITH_TIMEOUT(phone->closed, EventBound);
    // It held no cards: nothing to come back for.
    QTRY_VERIFY_WITH_TIMEOUT(server->phones().isEmpty(), EventBound);
}

void RoomServerTest::pictures_data()
{
    QTest::addColumn<QByteArray>("target"); // KEY: the join key
    QTest::addColumn<QByteArray>("body");   // empty: 404
    // A picture game with 30 entries calls 1 to 30, so 30 is the last picture there is.
    QTest::newRow("a picture") << QByteArray("/picture/3?key=KEY") << QByteArray("picture 3");
    QTest::newRow("the last") << QByteArray("/picture/30?key=KEY") << QByteArray("picture 30");
    QTest::newRow("no key") << QByteArray("/picture/3") << QByteArray();
    QTest::newRow("a wrong key") << QByteArray("/picture/3?key=ABCD2345") << QByteArray();
    QTest::newRow("no call 0") << QByteArray("/picture/0?key=KEY") << QByteArray();
    QTest::newRow("none past the last") << QByteArray("/picture/31?key=KEY") << QByteArray();
    // Only the plain decimal form of a call is served.
    QTest::newRow("a leading zero") << QByteArray("/picture/03?key=KEY") << QByteArray();
    QTest::newRow("a sign") << QByteArray("/picture/+3?key=KEY") << QByteArray();
    // Call 7 exists, but the source gives no bytes for it, which is answered as 404.
    QTest::newRow("a picture the windows do not have") << QByteArray("/picture/7?key=KEY") << QByteArray();
    QTest::newRow("a folder") << QByteArray("/picture/?key=KEY") << QByteArray();
}

void RoomServerTest::pictures()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, body);
    GameSetup setup;
    // A 3×3 picture game with 30 entries, opened unsaved and without startRoom.
    setup.kind = GameKindId::Pictures;
    setup.gridSize = 3;
    for (int i = 1; i <= 30; ++i)
        setup.entries << QStringLiteral("picture%1.png").arg(i);
    play = std::make_shared<GamePlay>([] { return Evening; });
    play->play(newGame(Code, setup));
    server = std::make_unique<RoomServer>(play);
    // Stands in for the picture files: "picture N" for every call except 7, which has none.
    server->setPictureSource([](int call) { return call == 7 ? QByteArray() : "picture " + QByteArray::number(call); });
    QVERIFY(server->startOn(QHostAddress::LocalHost));
    // replace changes target in place, putting the real key in before the request is sent.
    const auto [status, received] = get(server->port(), target.replace("KEY", server->joinKey().toLatin1()));
    QCOMPARE(status, body.isEmpty() ? QByteArray("HTTP/1.1 404 Not Found") : QByteArray("HTTP/1.1 200 OK"));
    if (!body.isEmpty())
        QCOMPARE(received, body);
}

QTEST_GUILESS_MAIN(RoomServerTest)
#include "room_server.moc"
