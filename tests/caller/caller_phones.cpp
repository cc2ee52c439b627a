// The players' phones as the organiser meets them in the Caller: the switch beside the board turns the room server
// on and off (a port that cannot be opened said, the game going on), the Players' Phones window lists a phone that
// joined from a real WebSocket client on 127.0.0.1 with its card, its Bingo! is shown in the check panel and listed
// as waiting, and Confirm Winner or Reject sends the verdict back to that phone and to the hall display, which
// names the player. Reject closes a claim typed in the Caller as well.

#include "caller/CallerWindow.h"
#include "caller/PhonesSwitch.h"
#include "caller/PhonesWindow.h"
#include "cards/CheckCode.h"
#include "display/HallDisplay.h"
#include "game/GameLibrary.h"
#include "play/GamePlay.h"
#include "prefs/PrefModule.h"
#include "room/RoomServer.h"

#include "CallerGames.h"
#include "CallerParts.h"
#include "support/FakeOutside.h"
#include "support/Patience.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTreeWidget>
#include <QWebSocket>

#include <memory>

namespace {

// A 75-ball game with check codes, card 1-1's first line called and one call more.
bool saveGameWithCodes()
{
    Game game = newGame(GameCode, GameSetup());
    game.secret = newGameSecret();
    game.made.add(1, 10);
    game.calls = firstLineThenMore(GameSetup());
    return QDir().mkpath(gamesFolder()) && saveGame(savedGamePath(GameCode), game).saved();
}

// A player's phone: a WebSocket client on 127.0.0.1 that keeps every message the room server sends it.
class Phone
{
public:
    explicit Phone(quint16 port) : port(port), socket(QStringLiteral("http://127.0.0.1:%1").arg(port))
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived,
                         [this](const QString &text) { received << QJsonDocument::fromJson(text.toUtf8()).object(); });
    }
    bool open()
    {
        QSignalSpy connected(&socket, &QWebSocket::connected);
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/socket").arg(port)));
        return connected.wait(EventBound);
    }
    void send(const QJsonObject &message)
    {
        socket.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    }
    // The first message of `type` that satisfies `matches`, waited for; an empty object when none came.
    QJsonObject waitFor(const QString &type, const std::function<bool(const QJsonObject &)> &matches = {})
    {
        QJsonObject found;
        // An empty answer tells the caller it never came.
        (void)QTest::qWaitFor(
            [&] {
                for (const QJsonObject &message : std::as_const(received))
                    if (message.value(u"type").toString() == type && (!matches || matches(message))) {
                        found = message;
                        return true;
                    }
                return false;
            },
            EventBound);
        return found;
    }

private:
    quint16 port;
    QWebSocket socket;
    QList<QJsonObject> received;
};

QCheckBox *phonesSwitch(CallerWindow *caller)
{
    return child<QCheckBox>(caller, QStringLiteral("Players' phones"));
}

// The rows of the Players' Phones window's list of phones, each as its columns joined with " | ".
QStringList phoneRows(PhonesWindow *window)
{
    QStringList rows;
    const QTreeWidget *list = window->findChild<QTreeWidget *>();
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = list->topLevelItem(row);
        rows << item->text(0) + QStringLiteral(" | ") + item->text(1) + QStringLiteral(" | ") + item->text(2);
    }
    return rows;
}

bool hallShows(const QString &text)
{
    const HallDisplay *display = openHallDisplay();
    if (!display)
        return false;
    for (const HallDisplay::Text &shown : display->texts())
        if (QString(shown.text).replace(QChar::Nbsp, u' ') == text)
            return true;
    return false;
}

} // namespace

class CallerPhonesTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void switchTurnsTheServerOnAndOff();
    void portTakenIsSaidAndTheGameGoesOn();
    void phoneJoinsAndItsBingoIsDecided_data();
    void phoneJoinsAndItsBingoIsDecided();
    void rejectClosesATypedClaim_data();
    void rejectClosesATypedClaim();

private:
    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<FakeOutside> fake;
};

void CallerPhonesTest::init()
{
    environment = std::make_unique<TestEnvironment>();
    fake = std::make_unique<FakeOutside>();
    QVERIFY(saveGameWithCodes());
}

void CallerPhonesTest::cleanup()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fake.reset();
    environment.reset();
}

void CallerPhonesTest::switchTurnsTheServerOnAndOff()
{
    CallerWindow *caller = showCaller();
    QVERIFY(caller);
    QVERIFY(!caller->roomServer()); // off until the organiser turns it on
    QCheckBox *toggle = phonesSwitch(caller);
    QVERIFY(toggle && !toggle->isChecked());

    toggle->click();
    QVERIFY(caller->phonesOn());
    QVERIFY(toggle->isChecked());
    RoomServer *room = caller->roomServer();
    QVERIFY(room->port() >= 8775); // the default, or the next free one
    auto *window = caller->findChild<PhonesWindow *>();
    QVERIFY(window && window->isVisible());
    const QString addresses = room->joinAddresses().join(u'\n');
    QVERIFY(addresses.contains(QStringLiteral("127.0.0.1:%1/?key=%2").arg(room->port()).arg(room->joinKey())));
    QVERIFY(child<QLabel>(window, addresses));
    QVERIFY(child<QLabel>(window, QStringLiteral("Phones join over plain HTTP")));
    QVERIFY(fake->messages.isEmpty());

    // The hall display opened now shows the same server's address.
    caller->toggleHallDisplay();
    QVERIFY(openHallDisplay());
    QCOMPARE(openHallDisplay()->joinShown(), HallDisplay::JoinShown::Corner); // calls are made

    toggle->click();
    QVERIFY(!room->running());
    QVERIFY(!toggle->isChecked());
    QCOMPARE(openHallDisplay()->joinShown(), HallDisplay::JoinShown::None);
}

void CallerPhonesTest::portTakenIsSaidAndTheGameGoesOn()
{
    QTcpServer holder;
    QVERIFY(holder.listen(QHostAddress::Any));
    prefModule.PhonesPort = holder.serverPort(); // a port set by the organiser is used as it is
    CallerWindow *caller = showCaller();
    phonesSwitch(caller)->click();
    QVERIFY(!caller->phonesOn());
    QVERIFY(!phonesSwitch(caller)->isChecked());
    QCOMPARE(fake->messages.size(), 1);
    QVERIFY2(fake->messages[0].startsWith(
                 QStringLiteral("The players' phones could not be turned on at port %1: ").arg(holder.serverPort())),
             qPrintable(fake->messages[0]));
    QVERIFY(fake->messages[0].endsWith(QStringLiteral("The game goes on without them.")));
    // Nothing lost: the game is played on.
    QVERIFY(caller->gamePlay().callNext());
    QCOMPARE(savedGame(GameCode).game.calls.size(), firstLineThenMore(GameSetup()).size() + 1);
}

void CallerPhonesTest::phoneJoinsAndItsBingoIsDecided_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("phoneState");
    QTest::addColumn<QString>("hallLine");
    QTest::newRow("confirmed") << true << "confirmed"
                               << "Card 1-1 wins: Anna";
    QTest::newRow("rejected") << false << "rejected"
                              << "Card 1-1 is not confirmed as a winner.";
}

void CallerPhonesTest::phoneJoinsAndItsBingoIsDecided()
{
    QFETCH(bool, confirmed);
    QFETCH(QString, phoneState);
    QFETCH(QString, hallLine);
    CallerWindow *caller = showCaller();
    phonesSwitch(caller)->click();
    QVERIFY(caller->phonesOn());
    caller->toggleHallDisplay();
    RoomServer *room = caller->roomServer();
    auto *window = caller->findChild<PhonesWindow *>();
    QVERIFY(window);

    Phone phone(room->port());
    QVERIFY(phone.open());
    phone.send({{"type", "join"}, {"key", room->joinKey()}});
    QVERIFY(!phone.waitFor(QStringLiteral("welcome")).isEmpty());
    phone.send({{"type", "name"}, {"name", "Anna"}});
    phone.send({{"type", "take"}, {"card", "1-1"}, {"code", checkCode(caller->currentGame().secret, {1, 1})}});
    QVERIFY(!phone
                 .waitFor(QStringLiteral("you"),
                          [](const QJsonObject &you) { return !you.value(u"cards").toArray().isEmpty(); })
                 .isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(phoneRows(window), QStringList{QStringLiteral("Anna | Card 1-1 | yes")}, EventBound);
    QVERIFY(child<QLabel>(caller, QStringLiteral("1 phone joined")));

    phone.send({{"type", "bingo"}, {"card", "1-1"}});
    QTRY_VERIFY_WITH_TIMEOUT(child<QLabel>(caller, QStringLiteral("Bingo! from Anna")), EventBound);
    QCOMPARE(cardField(caller)->text(), QStringLiteral("1-1"));
    QVERIFY(child<QLabel>(caller, QStringLiteral("Card 1-1: Wins with Any line")));
    const QListWidget *claims = window->findChildren<QListWidget *>().value(0);
    QCOMPARE(claims->item(0)->text(), QStringLiteral("Card 1-1 \u00b7 Anna \u00b7 wins, to confirm"));
    QVERIFY(child<QLabel>(caller, QStringLiteral("1 phone joined\n1 claim waiting")));

    auto *confirm = child<QPushButton>(caller, QStringLiteral("Confirm Winner"));
    auto *reject = child<QPushButton>(caller, QStringLiteral("Reject"));
    QVERIFY(confirm->isEnabled() && reject->isEnabled());
    QTest::mouseClick(confirmed ? confirm : reject, Qt::LeftButton);
    QVERIFY(!phone
                 .waitFor(QStringLiteral("verdict"),
                          [&](const QJsonObject &verdict) { return verdict.value(u"state").toString() == phoneState; })
                 .isEmpty());
    QVERIFY(hallShows(hallLine));
    QCOMPARE(claims->item(0)->text(), QStringLiteral("None."));
    QVERIFY(!reject->isEnabled());
    QCOMPARE(savedGame(GameCode).game.winners.size(), confirmed ? 1 : 0);
}

void CallerPhonesTest::rejectClosesATypedClaim_data()
{
    QTest::addColumn<QString>("card");
    QTest::newRow("a win") << "1-1";
    QTest::newRow("a card that does not win") << "2-1";
}

void CallerPhonesTest::rejectClosesATypedClaim()
{
    QFETCH(QString, card);
    CallerWindow *caller = showCaller();
    auto *reject = child<QPushButton>(caller, QStringLiteral("Reject"));
    QVERIFY(!reject->isEnabled()); // nothing claimed
    QTest::keyClicks(cardField(caller), card);
    QTest::keyClick(cardField(caller), Qt::Key_Return);
    QCOMPARE(caller->gamePlay().claims().size(), 1);
    QVERIFY(reject->isEnabled());
    QTest::mouseClick(reject, Qt::LeftButton);
    QVERIFY(caller->gamePlay().claims().isEmpty());
    QVERIFY(!reject->isEnabled());
    QVERIFY(!child<QPushButton>(caller, QStringLiteral("Confirm Winner"))->isEnabled());
    QVERIFY(child<QLabel>(caller, QStringLiteral("Card %1 is not confirmed as a winner.").arg(card)));
    QVERIFY(savedGame(GameCode).game.winners.isEmpty());
}

QTEST_MAIN(CallerPhonesTest)
#include "caller_phones.moc"
