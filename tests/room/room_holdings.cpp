// The cards a phone holds on the room server: printed cards taken with their check codes (or the caller's
// approval in a game without them), held cards released, cards dealt and kept in the game's file, the budget of
// wrong codes, and an own-pictures game's pictures through the front door.

#include "room/CodeBudget.h"

#include "RoomFixture.h"
#include "cards/CheckCode.h"
#include "game/GameLibrary.h"
#include "support/Patience.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

// Each test slot runs against a fresh `room` fixture, and the ones with a matching `_data` slot
// run once per table row.
class RoomHoldingsTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function and before each of its data rows, so each row
    // gets a new TestEnvironment.
    void init() { room.environment = std::make_unique<TestEnvironment>(); }
    // Resetting after each row stops one row's server, phones and held cards from carrying into
    // the next row.
    void cleanup() { room.reset(); }
    void takePrintedCard_data();
    void takePrintedCard();
    void heldCardReleased();
    void cardsDealt();
    void wrongCodesSpendTheBudget();
    void codeBudgetComesBack_data();
    void codeBudgetComesBack();
    void printedCardWithoutCodesWaitsForApproval_data();
    void printedCardWithoutCodesWaitsForApproval();
    void pictures_data();
    void pictures();

private:
    // Shared by all slots; init and cleanup keep its lifetime to a single row.
    RoomFixture room;
};

void RoomHoldingsTest::takePrintedCard_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("code");    // RIGHT: the card's own check code; OTHER: card 1-2's
    QTest::addColumn<QString>("refused"); // empty when taken
    // `card` is typed as a phone would send it. `refused` is the reason the server must give,
    // "code" for a bad check code and "card" for a number it will not accept.
    QTest::newRow("the right code") << "3-2"
                                    << "RIGHT"
                                    << "";
    QTest::newRow("the right code typed in lower case") << "3-2"
                                                        << "right-lower"
                                                        << "";
    QTest::newRow("a wrong code") << "3-2"
                                  << "222"
                                  << "code";
    QTest::newRow("another card's code") << "3-2"
                                         << "OTHER"
                                         << "code";
    QTest::newRow("no code") << "3-2"
                             << ""
                             << "code";
    // Sheet 11 reads as a number, so RIGHT becomes card 11-1's computed code. The refusal is still
    // "card", not "code".
    QTest::newRow("a sheet not made") << "11-1"
                                      << "RIGHT"
                                      << "card";
    QTest::newRow("a card the sheet does not have") << "3-5"
                                                    << "RIGHT"
                                                    << "card";
    // "three" does not read as a card number, so its sheet is zero and RIGHT falls back to card
    // 1-1's code; the refusal must then come from the card.
    QTest::newRow("no card number") << "three"
                                    << "RIGHT"
                                    << "card";
}

void RoomHoldingsTest::takePrintedCard()
{
    QFETCH(QString, card);
    QFETCH(QString, code);
    QFETCH(QString, refused);
    room.start();
    QString ignored;
    // The read error goes unused; only whether `number.sheet` is non-zero matters for choosing the
    // code below.
    const CardNumber number = room.game.kind().readCardNumber(room.game.setup, card, &ignored);
    // The sentinel words become real codes. For "right-lower", a code such as "K7Q" becomes
    // "k-7q"; that row expects the card taken, so lower case and the inserted hyphen must not
    // matter.
    if (code == u"RIGHT")
        code = codeOf(room.game, number.sheet ? number : CardNumber{1, 1});
    else if (code == u"right-lower")
        code = codeOf(room.game, number).toLower().insert(1, u'-');
    else if (code == u"OTHER")
        code = codeOf(room.game, {1, 2});
    auto phone = room.joinedPhone();
    // The spy is attached before the send, so it catches a signal raised while the take is
    // handled.
    QSignalSpy phonesChanged(room.server.get(), &RoomServer::phonesChanged);
    phone->send(take(card, code));
    // On refusal the answer names the action ("take") and the reason, and the only joined phone
    // must hold nothing.
    if (!refused.isEmpty()) {
        const QJsonObject answer = phone->next(QStringLiteral("refused"));
        QCOMPARE(text(answer, "what"), QStringLiteral("take"));
        QCOMPARE(text(answer, "reason"), refused);
        QVERIFY(room.server->phones().first().cards.isEmpty());
        return;
    }
    // A successful take is answered with the phone's "you" state, which lists every card it holds.
    const QJsonObject you = phone->next(QStringLiteral("you"));
    QCOMPARE(cardsOf(you), QStringList{card});
    const QJsonObject held = you.value(QStringLiteral("cards")).toArray().first().toObject();
    // The held card carries its own check code and dealt=false, which marks it as a printed card
    // rather than one dealt by the server.
    QCOMPARE(held.value(QStringLiteral("code")).toString(), codeOf(room.game, number));
    QCOMPARE(held.value(QStringLiteral("dealt")).toBool(), false);
    QCOMPARE(held.value(QStringLiteral("heads")).toArray().size(), 5);
    // The card as dealt: every cell's call, the free centre.
    const Card dealt = gameCard(room.game.code, room.game.setup, number);
    // Cell values are compared one by one against gameCard for the same game, setup and number.
    const QJsonArray cells = held.value(QStringLiteral("cells")).toArray();
    QCOMPARE(cells.size(), dealt.cells.size());
    for (qsizetype cell = 0; cell < cells.size(); ++cell)
        QCOMPARE(cells[cell].toObject().value(QStringLiteral("n")).toInt(), dealt.cells[cell]);
    // Index 12 is the middle of 25 cells laid out row by row (2 × 5 + 2), and the card's centre is
    // marked free.
    QVERIFY(cells[12].toObject().value(QStringLiteral("free")).toBool());
    // The server's own record of the phone must match what the phone was told.
    QCOMPARE(room.server->phones().first().cards, QList<CardNumber>{number});
    QVERIFY(!phonesChanged.isEmpty());
}

void RoomHoldingsTest::heldCardReleased()
{
    room.start();
    auto anna = room.joinedPhone();
    auto ben = room.joinedPhone();
    // Both phones send the same correct code, so Ben's refusal can only come from the card being
    // held.
    const QString code = codeOf(room.game, {2, 1});
    anna->send(take(QStringLiteral("2-1"), code));
    QCOMPARE(cardsOf(anna->next(QStringLiteral("you"))), QStringList{"2-1"});
    ben->send(take(QStringLiteral("2-1"), code));
    QCOMPARE(text(ben->next(QStringLiteral("refused")), "reason"), QStringLiteral("held"));

    // release returns true only when the card was held, so a second release of the same card
    // returns false.
    QVERIFY(room.server->release({2, 1}));
    QVERIFY(!room.server->release({2, 1}));
    // Releasing a card pushes a fresh "you" state to the phone that lost it.
    QCOMPARE(cardsOf(anna->next(QStringLiteral("you"))), QStringList());
    // Once released, the card can be taken again with the same code.
    ben->send(take(QStringLiteral("2-1"), code));
    QCOMPARE(cardsOf(ben->next(QStringLiteral("you"))), QStringList{"2-1"});
    // A phone lets its own card go.
    ben->send(message(QStringLiteral("drop"), {{QStringLiteral("card"), QStringLiteral("2-1")}}));
    QCOMPARE(cardsOf(ben->next(QStringLiteral("you"))), QStringList());
}

void RoomHoldingsTest::cardsDealt()
{
    room.start();
    auto anna = room.joinedPhone();
    anna->send(message(QStringLiteral("name"), {{QStringLiteral("name"), QStringLiteral("Anna")}}));
    QCOMPARE(text(anna->next(QStringLiteral("you")), "name"), QStringLiteral("Anna"));
    // Dealing starts at the highest sheet and runs down, four cards a sheet: six cards give
    // 10000-1 to 10000-4, then 9999-1 and 9999-2.
    anna->send(message(QStringLiteral("deal"), {{QStringLiteral("count"), 6}}));
    const QJsonObject you = anna->next(QStringLiteral("you"));
    const QStringList dealt{"10000-1", "10000-2", "10000-3", "10000-4", "9999-1", "9999-2"};
    QCOMPARE(cardsOf(you), dealt);
    const QJsonObject first = you.value(QStringLiteral("cards")).toArray().first().toObject();
    // Cards dealt by the server are flagged dealt, unlike printed ones.
    QVERIFY(first.value(QStringLiteral("dealt")).toBool());
    QCOMPARE(first.value(QStringLiteral("cells")).toArray()[0].toObject().value(QStringLiteral("n")).toInt(),
             gameCard(room.game.code, room.game.setup, {10000, 1}).cells[0]);

    // The next phone gets the next cards down; more than a phone holds are refused.
    auto ben = room.joinedPhone();
    ben->send(message(QStringLiteral("deal"), {{QStringLiteral("count"), 2}}));
    // Ben continues where Anna's deal stopped, at 9999-3.
    QCOMPARE(cardsOf(ben->next(QStringLiteral("you"))), (QStringList{"9999-3", "9999-4"}));
    // Anna's second six bring her to twelve cards; the single card asked for after that is refused
    // as "many".
    anna->send(message(QStringLiteral("deal"), {{QStringLiteral("count"), 6}}));
    anna->send(message(QStringLiteral("deal"), {{QStringLiteral("count"), 1}}));
    QCOMPARE(text(anna->next(QStringLiteral("refused")), "reason"), QStringLiteral("many"));

    // Kept in the game's file with the player's name, and checked by number as a printed card is.
    const SavedGame saved = savedGame(RoomCode);
    QCOMPARE(saved.state, GameLoad::Loaded);
    // 6 + 2 + 6 = 14 saved cards, which shows the second deal of six went through.
    QCOMPARE(saved.game.phoneCards.size(), 14);
    QCOMPARE(saved.game.phoneCards.first(), (PhoneCard{{10000, 1}, QStringLiteral("Anna")}));
    // Index 6 is Ben's first card, after Anna's six. Ben never set a name, so the saved name is
    // empty.
    QCOMPARE(saved.game.phoneCards[6], (PhoneCard{{9999, 3}, QString()}));
    // A dealt card counts as made when a claim is checked; sheet 9000 was never dealt or printed,
    // so it is NotMade.
    QVERIFY(room.play->check({10000, 1}).state != ClaimState::NotMade);
    QCOMPARE(room.play->check({9000, 1}).state, ClaimState::NotMade);
}

void RoomHoldingsTest::wrongCodesSpendTheBudget()
{
    room.start();
    auto phone = room.joinedPhone();
    // Five wrong codes are each refused as "code" and each one spends the budget.
    for (int i = 0; i < 5; ++i) {
        phone->send(take(QStringLiteral("6-1"), QStringLiteral("222")));
        QCOMPARE(text(phone->next(QStringLiteral("refused")), "reason"), QStringLiteral("code"));
    }
    // Spent: even the right code waits, and so does another phone from the same address, and a join.
    phone->send(take(QStringLiteral("6-1"), codeOf(room.game, {6, 1})));
    QCOMPARE(text(phone->next(QStringLiteral("refused")), "reason"), QStringLiteral("busy"));
    // The new client connects from the same local address, so its join is refused too: the budget
    // belongs to the address, not the phone.
    PhoneClient other(room.server->port());
    QCOMPARE(text(other.join(room.server->joinKey()), "reason"), QStringLiteral("busy"));
}

void RoomHoldingsTest::codeBudgetComesBack_data()
{
    // Wrong codes spent at the times given (seconds), then how many more are allowed at `at`.
    QTest::addColumn<QList<int>>("spent");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("allowed");
    // One spend returns every 60 seconds, up to five, as the first four rows show.
    QTest::newRow("five at once") << QList<int>{0, 0, 0, 0, 0} << 0 << 0;
    QTest::newRow("one back after a minute") << QList<int>{0, 0, 0, 0, 0} << 60 << 1;
    QTest::newRow("not before") << QList<int>{0, 0, 0, 0, 0} << 59 << 0;
    QTest::newRow("all back after five") << QList<int>{0, 0, 0, 0, 0} << 300 << 5;
    // Six spends within 110 seconds outrun the return of one a minute, so none are left at 110.
    QTest::newRow("spent over time") << QList<int>{0, 30, 60, 90, 100, 110} << 110 << 0;
    // Each minute returns the one spent that minute, so after the seventh spend at 360 four
    // remain, as after the first.
    QTest::newRow("a wrong code now and then never runs out") << QList<int>{0, 60, 120, 180, 240, 300, 360} << 360 << 4;
}

void RoomHoldingsTest::codeBudgetComesBack()
{
    QFETCH(QList<int>, spent);
    QFETCH(int, at);
    QFETCH(int, allowed);
    using std::chrono::seconds;
    CodeBudget budget;
    const QHostAddress phone(QStringLiteral("192.168.1.7"));
    for (const int second : spent) {
        budget.spend(phone, seconds(second));
    }
    int more = 0;
    // Counts further spends at `at`; the cap of 10 ends the loop if allows never says no.
    while (more < 10 && budget.allows(phone, seconds(at))) {
        budget.spend(phone, seconds(at));
        ++more;
    }
    QCOMPARE(more, allowed);
    // Another address has its own.
    QVERIFY(budget.allows(QHostAddress(QStringLiteral("192.168.1.8")), seconds(at)));
}

void RoomHoldingsTest::printedCardWithoutCodesWaitsForApproval_data()
{
    QTest::addColumn<bool>("approved");
    QTest::newRow("approved") << true;
    QTest::newRow("refused") << false;
}

void RoomHoldingsTest::printedCardWithoutCodesWaitsForApproval()
{
    QFETCH(bool, approved);
    // start(false) opens a game without check codes, so a printed card must be approved instead.
    room.start(false);
    auto phone = room.joinedPhone();
    phone->send(message(QStringLiteral("name"), {{QStringLiteral("name"), QStringLiteral("Dora")}}));
    phone->next(QStringLiteral("you"));
    QSignalSpy approvals(room.server.get(), &RoomServer::approvalsChanged);
    // An empty code is sent; in this game the take goes to approval rather than being refused.
    phone->send(take(QStringLiteral("7-3"), QString()));
    // While the approval waits, the card is listed under "waiting", not under "cards".
    const QJsonObject waiting = phone->next(QStringLiteral("you"));
    QCOMPARE(cardsOf(waiting), QStringList());
    QCOMPARE(waiting.value(QStringLiteral("waiting")).toArray().first().toString(), QStringLiteral("7-3"));
    QCOMPARE(approvals.size(), 1);
    const QList<RoomServer::Approval> asked = room.server->approvalsWaiting();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().name, QStringLiteral("Dora"));
    QCOMPARE(asked.first().card, (CardNumber{7, 3}));
    // Another phone cannot ask for it meanwhile.
    auto other = room.joinedPhone();
    // A card waiting for approval counts as held for every other phone.
    other->send(take(QStringLiteral("7-3"), QString()));
    QCOMPARE(text(other->next(QStringLiteral("refused")), "reason"), QStringLiteral("held"));

    if (approved) {
        // Approvals are addressed by the id from approvalsWaiting.
        room.server->approve(asked.first().id);
        QCOMPARE(cardsOf(phone->next(QStringLiteral("you"))), QStringList{"7-3"});
        QCOMPARE(room.server->phones().first().cards, QList<CardNumber>({{7, 3}}));
    } else {
        room.server->refuse(asked.first().id);
        // A refusal sends "refused" with the reason "approval", then a "you" state that holds
        // nothing.
        QCOMPARE(text(phone->next(QStringLiteral("refused")), "reason"), QStringLiteral("approval"));
        QCOMPARE(cardsOf(phone->next(QStringLiteral("you"))), QStringList());
    }
    QVERIFY(room.server->approvalsWaiting().isEmpty());
    // The approval list changed twice: once when asked, once when answered.
    QCOMPARE(approvals.size(), 2);
}

void RoomHoldingsTest::pictures_data()
{
    QTest::addColumn<QByteArray>("target"); // KEY: the join key
    QTest::addColumn<QByteArray>("body");   // empty: 404
    QTest::newRow("a picture") << QByteArray("/picture/3?key=KEY") << QByteArray("picture 3");
    QTest::newRow("the last") << QByteArray("/picture/30?key=KEY") << QByteArray("picture 30");
    // A missing key, a wrong key, or a number that is zero, past 30, zero-padded, signed or absent
    // all give 404.
    QTest::newRow("no key") << QByteArray("/picture/3") << QByteArray();
    QTest::newRow("a wrong key") << QByteArray("/picture/3?key=ABCD2345") << QByteArray();
    QTest::newRow("no call 0") << QByteArray("/picture/0?key=KEY") << QByteArray();
    QTest::newRow("none past the last") << QByteArray("/picture/31?key=KEY") << QByteArray();
    QTest::newRow("a leading zero") << QByteArray("/picture/03?key=KEY") << QByteArray();
    QTest::newRow("a sign") << QByteArray("/picture/+3?key=KEY") << QByteArray();
    // Call 7 is in range, but the source returns no bytes for it, and that also gives 404.
    QTest::newRow("a picture the windows do not have") << QByteArray("/picture/7?key=KEY") << QByteArray();
    QTest::newRow("a folder") << QByteArray("/picture/?key=KEY") << QByteArray();
}

void RoomHoldingsTest::pictures()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, body);
    // The game is built here rather than by room.start, because the test needs a pictures game
    // with 30 entries.
    GameSetup setup;
    setup.kind = GameKindId::Pictures;
    setup.gridSize = 3;
    for (int i = 1; i <= 30; ++i)
        setup.entries << QStringLiteral("picture%1.png").arg(i);
    room.play = std::make_shared<GamePlay>([] { return Evening; });
    room.play->play(newGame(RoomCode, setup));
    room.server = std::make_unique<RoomServer>(room.play);
    // The source stands in for the picture files: "picture N" for each call except 7.
    room.server->setPictureSource(
        [](int call) { return call == 7 ? QByteArray() : "picture " + QByteArray::number(call); });
    QVERIFY(room.server->startOn(QHostAddress::LocalHost));
    // The KEY placeholder is swapped for the server's real join key; the helper returns the status
    // line and the body.
    const auto [status, received] = get(room.server->port(), target.replace("KEY", room.server->joinKey().toLatin1()));
    // The expected status follows from the body column: empty means 404, otherwise 200 with that
    // exact body.
    QCOMPARE(status, body.isEmpty() ? QByteArray("HTTP/1.1 404 Not Found") : QByteArray("HTTP/1.1 200 OK"));
    if (!body.isEmpty())
        QCOMPARE(received, body);
}

QTEST_GUILESS_MAIN(RoomHoldingsTest)
#include "room_holdings.moc"
