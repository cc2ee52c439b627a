// The front door on 127.0.0.1, as a phone and as a stranger meet it: the page with its security fields, the
// live connection on the same port, and every request it must refuse or cut, each limit as a row.

#include "room/FrontDoor.h"
#include "room/RequestHead.h"

#include "support/Patience.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebSocket>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// What came back on one connection, parsed from the raw bytes. A cut before any full head reads as
// status 0 with no fields.
struct Answer {
    bool hungUp = false; // the door closed the connection
    int status = 0;      // 0: none came
    QList<std::pair<QByteArray, QByteArray>> fields;
    QByteArray body;

    // Field names match without regard to case, and the first match wins. A missing field gives an
    // empty array.
    QByteArray field(const QByteArray &name) const
    {
        for (const auto &[fieldName, value] : fields)
            if (fieldName.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        return {};
    }
};

// Splits at the first blank line. Lines are split on LF alone, so each keeps its CR. The status is
// the second space-separated word of the first line, so "HTTP/1.1 421 Misdirected Request" gives
// 421. A reply with no blank line, or no reply at all, leaves status 0.
Answer answerOf(const QByteArray &bytes)
{
    Answer answer;
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    if (end < 0)
        return answer;
    const QList<QByteArray> lines = bytes.first(end).split('\n');
    answer.status = lines.first().split(' ').value(1).toInt();
    for (const QByteArray &line : lines.sliced(1)) {
        const qsizetype colon = line.indexOf(':');
        // The name runs up to the first colon. Trimming the value drops the space after the colon
        // and the trailing CR.
        answer.fields.append({line.first(colon), line.sliced(colon + 1).trimmed()});
    }
    answer.body = bytes.sliced(end + 4);
    return answer;
}

// A visitor on a connection of its own: connects, sends `request` as given, and takes what comes back until the
// door hangs up.
class Visitor
{
public:
    // Every byte is appended as it arrives. A connection the door does not take in still
    // constructs, after waiting at most EventBound.
    explicit Visitor(quint16 port)
    {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { received += socket.readAll(); });
        socket.connectToHost(QHostAddress::LocalHost, port);
        socket.waitForConnected(EventBound);
    }
    bool isConnected() const { return socket.state() == QAbstractSocket::ConnectedState; }
    void send(const QByteArray &bytes)
    {
        socket.write(bytes);
        socket.flush();
    }
    // Waits until the door hangs up.
    Answer answer()
    {
        // If the door hangs up within EventBound, the socket ends unconnected and hungUp is true.
        // A door that keeps the connection open leaves hungUp false, with whatever arrived so far
        // parsed.
        QSignalSpy gone(&socket, &QTcpSocket::disconnected);
        if (socket.state() != QAbstractSocket::UnconnectedState)
            gone.wait(EventBound);
        received += socket.readAll();
        Answer answer = answerOf(received);
        answer.hungUp = socket.state() == QAbstractSocket::UnconnectedState;
        return answer;
    }

    QTcpSocket socket;
    QByteArray received;
};

Answer visit(quint16 port, const QByteArray &request)
{
    Visitor visitor(port);
    visitor.send(request);
    return visitor.answer();
}

QByteArray withPort(QByteArray request, quint16 port)
{
    return request.replace("PORT", QByteArray::number(port));
}

QByteArray pageResource(const QString &name)
{
    // The file as built into the resources under :/page/, so the served body can be compared byte
    // for byte. A missing resource reads as empty.
    QFile file(QStringLiteral(":/page/") + name);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// An upgrade head to /socket without an Origin or the closing blank line; each use appends those
// itself.
const QByteArray upgrade = "GET /socket HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\nUpgrade: websocket\r\n"
                           "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                           "Sec-WebSocket-Version: 13\r\n";

// The texts of the page's generated module, read as the JSON they are written in.
QJsonObject textsOf(const QByteArray &module)
{
    const QByteArray start = "export const texts = ";
    // The +1 keeps the object's closing brace. Take a module that starts with the 21-byte prefix
    // followed by {"a":1};, then a blank line: the marker is found at 27, end is 28, and the
    // 7-byte slice is {"a":1}. A missing marker gives -1, so end is 0.
    const qsizetype end = module.indexOf("};\n\n") + 1;
    if (!module.startsWith(start) || end == 0)
        return {};
    return QJsonDocument::fromJson(module.sliced(start.size(), end - start.size())).object();
}

QUrl socketUrl(quint16 port)
{
    return QUrl(QStringLiteral("ws://127.0.0.1:%1/socket").arg(port));
}

QString ownOrigin(quint16 port)
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

} // namespace

class RoomFrontDoorTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void openingRaisesTheOpenFilesLimit();
    void pageServed_data();
    void pageServed();
    void pageInTheVisitorsLanguage_data();
    void pageInTheVisitorsLanguage();
    void badRequestsRefused_data();
    void badRequestsRefused();
    void tricklingSenderCut();
    void connectionsLimited_data();
    void connectionsLimited();
    void webSocketOnTheSamePort();
    void longMessagesCut_data();
    void longMessagesCut();
    void silentPeerCut();
    void portFallsToTheNextFree();

private:
    quint16 openDoor(FrontDoor &door, const DoorLimits &limits = {});
};

quint16 RoomFrontDoorTest::openDoor(FrontDoor &door, const DoorLimits &limits)
{
    door.setLimits(limits);
    // Port 0 lets the system pick a free port. A door that cannot listen ends the whole run.
    if (!door.openOn(QHostAddress::LocalHost, 0))
        qFatal("cannot listen on 127.0.0.1: %s", qPrintable(door.errorString()));
    return door.port();
}

void RoomFrontDoorTest::initTestCase()
{
    // A soft limit of open files below the hard one, for the door to raise.
    rlimit limit{};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &limit), 0);
    // The soft limit drops to 256, or to the hard limit when that is lower. The change holds for
    // the whole process, so the next test can see the door raise it. If the hard limit is already
    // 256 or less, soft and hard start out equal.
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, 256);
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &limit), 0);
}

void RoomFrontDoorTest::openingRaisesTheOpenFilesLimit()
{
    FrontDoor door;
    openDoor(door);
    rlimit limit{};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &limit), 0);
    // Opening a door must lift the soft limit all the way to the hard one.
    QCOMPARE(limit.rlim_cur, limit.rlim_max);
}

void RoomFrontDoorTest::pageServed_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("type");
    // Each row gives a request, the resource it must return and its Content-Type. The last row is
    // an HTTP/1.0 request whose escaped letter must be decoded before the path is matched, so that
    // it serves phone.css.
    const QByteArray html = "text/html; charset=utf-8";
    QTest::newRow("the page") << QByteArray("GET / HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n\r\n") << "index.html" << html;
    QTest::newRow("the page with a join key")
        << QByteArray("GET /?key=K7Q HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n\r\n") << "index.html" << html;
    QTest::newRow("the page by name, as localhost")
        << QByteArray("GET /index.html HTTP/1.1\r\nHost: localhost:PORT\r\n\r\n") << "index.html" << html;
    QTest::newRow("its script") << QByteArray("GET /phone.js HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n\r\n") << "phone.js"
                                << QByteArray("text/javascript; charset=utf-8");
    QTest::newRow("its style, a letter escaped")
        << QByteArray("GET /%70hone.css HTTP/1.0\r\nHost: 127.0.0.1:PORT\r\n\r\n") << "phone.css"
        << QByteArray("text/css; charset=utf-8");
}

void RoomFrontDoorTest::pageServed()
{
    QFETCH(QByteArray, request);
    QFETCH(QString, file);
    QFETCH(QByteArray, type);
    FrontDoor door;
    const quint16 port = openDoor(door);
    const Answer answer = visit(port, withPort(request, port));
    // The door answers once per connection and must hang up afterwards, as its Connection: close
    // says.
    QVERIFY(answer.hungUp);
    QCOMPARE(answer.status, 200);
    QCOMPARE(answer.field("Content-Type"), type);
    QCOMPARE(answer.body, pageResource(file));
    QCOMPARE(answer.field("Content-Length").toLongLong(), answer.body.size());
    const QByteArray policy = answer.field("Content-Security-Policy");
    // Scripts may come only from the page's own origin, everything else is denied by default, and
    // there are no inline or eval exceptions. On failure the policy itself is shown.
    QVERIFY2(policy.contains("script-src 'self';") && policy.contains("default-src 'none'")
                 && !policy.contains("unsafe-inline") && !policy.contains("unsafe-eval"),
             policy);
    QCOMPARE(answer.field("X-Content-Type-Options"), QByteArray("nosniff"));
    QCOMPARE(answer.field("Cache-Control"), QByteArray("no-store"));
    QCOMPARE(answer.field("Connection"), QByteArray("close"));
    QTRY_COMPARE_WITH_TIMEOUT(door.openConnections(), 0, EventBound);
}

void RoomFrontDoorTest::pageInTheVisitorsLanguage_data()
{
    QTest::addColumn<QByteArray>("accepted"); // the Accept-Language field, none when empty
    QTest::addColumn<QString>("program");     // the program's language
    QTest::addColumn<QByteArray>("language"); // the one the page comes in
    QTest::newRow("German asked") << QByteArray("de-DE,de;q=0.9,en;q=0.8") << "en" << QByteArray("de");
    QTest::newRow("nothing asked, the program in German") << QByteArray() << "de" << QByteArray("de");
    QTest::newRow("nothing asked, the program in English") << QByteArray() << "en" << QByteArray("en");
    QTest::newRow("English asked, the program in German") << QByteArray("en-US,de;q=0.5") << "de" << QByteArray("en");
    // French is among the shipped languages, but only the German file is copied. Asking for French
    // therefore falls back to the program's German.
    QTest::newRow("French shipped without its file") << QByteArray("fr") << "de" << QByteArray("de");
    // Japanese is not shipped and the program's French has no file, so the page falls back to
    // English, its own language.
    QTest::newRow("the program in a language without its file") << QByteArray("ja") << "fr" << QByteArray("en");
    // With 6000 semicolons before de, the door does not pick German out of the field and answers
    // in English.
    QTest::newRow("a hostile field") << QByteArray(6000, ';') + "de"
                                     << "en" << QByteArray("en");
}

void RoomFrontDoorTest::pageInTheVisitorsLanguage()
{
    QFETCH(QByteArray, accepted);
    QFETCH(QString, program);
    QFETCH(QByteArray, language);
    QTemporaryDir translations;
    // Only quillbrook_de.qm, copied from the file named by ROOM_PAGE_DE_QM, goes into the
    // temporary folder. The French and Japanese rows rely on this.
    QVERIFY(QFile::copy(QStringLiteral(ROOM_PAGE_DE_QM), translations.filePath(QStringLiteral("quillbrook_de.qm"))));
    FrontDoor door;
    door.setLanguages({translations.path(), {QStringLiteral("de"), QStringLiteral("fr")}, program});
    const quint16 port = openDoor(door);
    // An empty row value sends no Accept-Language line at all, rather than an empty one.
    const QByteArray head = accepted.isEmpty() ? QByteArray() : "Accept-Language: " + accepted + "\r\n";

    const Answer texts =
        visit(port, withPort("GET /texts.js HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n" + head + "\r\n", port));
    QCOMPARE(texts.status, 200);
    QCOMPARE(texts.field("Content-Type"), QByteArray("text/javascript; charset=utf-8"));
    // The module names its language and varies by Accept-Language, so a cache keeps one visitor's
    // language from reaching another.
    QCOMPARE(texts.field("Content-Language"), language);
    QCOMPARE(texts.field("Vary"), QByteArray("Accept-Language"));
    QVERIFY(texts.field("Content-Security-Policy").contains("script-src 'self';"));
    const QJsonObject words = textsOf(texts.body);
    const bool german = language == "de";
    QCOMPARE(words.value(u"scan").toString(),
             german ? u"Scannen Sie den Code auf dem Bildschirm, um mitzuspielen."_s
                    : u"Scan the code on the screen to join."_s);
    QCOMPARE(words.value(u"card").toString(), german ? u"Karte {number}"_s : u"Card {number}"_s);
    // The German text holds a quote, </script>, a backslash and a check mark, and all of them must
    // come through the module's JSON intact.
    QCOMPARE(words.value(u"letGo").toString(), german ? u"Entfernen \"</script>\\ \u2713"_s : u"Remove"_s);
    // A text the translation lacks comes in English, and the nested texts keep their place.
    QCOMPARE(words.value(u"refused").toObject().value(u"deal").toObject().value(u"none").toString(),
             u"There are no more cards to deal in this game."_s);

    const Answer page = visit(port, withPort("GET / HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n" + head + "\r\n", port));
    QCOMPARE(page.status, 200);
    QCOMPARE(page.field("Content-Language"), language);
    // The page's html element carries the same language. A failure shows the start of the body.
    QVERIFY2(page.body.contains("<html lang=\"" + language + "\">"), page.body.first(60));
}

void RoomFrontDoorTest::badRequestsRefused_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status"); // 0: cut without an answer
    const QByteArray host = "Host: 127.0.0.1:PORT\r\n";
    // Traversal attempts, raw or escaped, NUL bytes, overlong encodings and the resource's own
    // path all get 404, as names the door does not serve. Only a broken escape gets 400.
    QTest::newRow("path up with ..") << "GET /../../../etc/passwd HTTP/1.1\r\n" + host + "\r\n" << 404;
    QTest::newRow("path up with %2e%2e") << "GET /%2e%2e/%2e%2e/etc/passwd HTTP/1.1\r\n" + host + "\r\n" << 404;
    QTest::newRow("slashes as %2f") << "GET /..%2f..%2fetc%2fpasswd HTTP/1.1\r\n" + host + "\r\n" << 404;
    QTest::newRow("backslashes") << "GET /..\\..\\index.html HTTP/1.1\r\n" + host + "\r\n" << 404;
    QTest::newRow("NUL after a name") << "GET /phone.js%00.html HTTP/1.1\r\n" + host + "\r\n" << 404;
    QTest::newRow("overlong dots") << "GET /%c0%ae%c0%ae/index.html HTTP/1.1\r\n" + host + "\r\n" << 404;
    QTest::newRow("the resource's own path") << "GET /:/page/index.html HTTP/1.1\r\n" + host + "\r\n" << 404;
    QTest::newRow("a folder") << "GET /page/ HTTP/1.1\r\n" + host + "\r\n" << 404;
    QTest::newRow("the socket path without upgrade") << "GET /socket HTTP/1.1\r\n" + host + "\r\n" << 404;
    QTest::newRow("escape not hexadecimal") << "GET /%zz HTTP/1.1\r\n" + host + "\r\n" << 400;
    // A Host naming another name, another port or no port gets 421. A missing, doubled or
    // unparsable Host gets 400.
    QTest::newRow("a foreign Host") << QByteArray("GET / HTTP/1.1\r\nHost: evil.example:PORT\r\n\r\n") << 421;
    QTest::newRow("our address, another port") << QByteArray("GET / HTTP/1.1\r\nHost: 127.0.0.1:1\r\n\r\n") << 421;
    QTest::newRow("our address, no port") << QByteArray("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n") << 421;
    QTest::newRow("no Host") << QByteArray("GET / HTTP/1.1\r\n\r\n") << 400;
    QTest::newRow("two Hosts") << "GET / HTTP/1.1\r\n" + host + host + "\r\n" << 400;
    QTest::newRow("a malformed Host") << QByteArray("GET / HTTP/1.1\r\nHost: 127.0.0.1:port\r\n\r\n") << 400;
    // An upgrade needs an Origin of exactly the page's own address and port, or it gets 403. An
    // upgrade to any path other than /socket gets 404.
    QTest::newRow("a foreign Origin on upgrade") << upgrade + "Origin: http://evil.example\r\n\r\n" << 403;
    QTest::newRow("our address, another port, as Origin") << upgrade + "Origin: http://127.0.0.1:1\r\n\r\n" << 403;
    QTest::newRow("no Origin on upgrade") << upgrade + "\r\n" << 403;
    QTest::newRow("upgrade elsewhere") << QByteArray(upgrade).replace("GET /socket", "GET /phone.js")
            + "Origin: http://127.0.0.1:PORT\r\n\r\n"
                                       << 404;
    // A head over the size limit gets 431, methods other than GET get 405, and bytes that form no
    // request line get 400.
    QTest::newRow("a 70 KB header") << "GET / HTTP/1.1\r\n" + host + "X-Pad: " + QByteArray(70000, 'a') + "\r\n\r\n"
                                    << 431;
    QTest::newRow("a POST with a body") << "POST / HTTP/1.1\r\n" + host + "Content-Length: 5\r\n\r\nhello" << 405;
    QTest::newRow("a HEAD") << "HEAD / HTTP/1.1\r\n" + host + "\r\n" << 405;
    QTest::newRow("not a request") << QByteArray("\r\n\r\n") << 400;
    // This head never ends in a blank line, so only the head timer can end it, and no answer
    // comes.
    QTest::newRow("a head never finished") << QByteArray("GET / HTTP/1.1\r\nHost: 127.0.0.1") << 0;
}

void RoomFrontDoorTest::badRequestsRefused()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    FrontDoor door;
    DoorLimits limits;
    limits.headTime = std::chrono::milliseconds(300);
    // The 300 ms head time applies only to the unfinished-head row; every other row runs with the
    // default limits.
    const quint16 port = openDoor(door, status == 0 ? limits : DoorLimits{});
    const Answer answer = visit(port, withPort(request, port));
    QVERIFY(answer.hungUp);
    QCOMPARE(answer.status, status);
    // Refusals must carry the same protective fields as the page.
    if (status != 0) {
        QCOMPARE(answer.field("X-Content-Type-Options"), QByteArray("nosniff"));
        QVERIFY(answer.field("Content-Security-Policy").contains("default-src 'none'"));
    }
    QTRY_COMPARE_WITH_TIMEOUT(door.openConnections(), 0, EventBound);
}

void RoomFrontDoorTest::tricklingSenderCut()
{
    // A byte now and then keeps no connection alive: the whole head has its time.
    FrontDoor door;
    DoorLimits limits;
    limits.headTime = std::chrono::milliseconds(300);
    const quint16 port = openDoor(door, limits);
    Visitor visitor(port);
    // The head lacks a Host, but it never ends, so the door is never in a position to answer 400.
    visitor.send("GET / HTTP/1.1\r\nX-Pad: ");
    QTimer trickle;
    QObject::connect(&trickle, &QTimer::timeout, [&visitor] { visitor.send("a"); });
    // A byte every 20 ms keeps data flowing well inside the 300 ms head time.
    trickle.start(20);
    const Answer answer = visitor.answer();
    QVERIFY(answer.hungUp);
    // The door hangs up without sending a single byte.
    QVERIFY(visitor.received.isEmpty());
}

void RoomFrontDoorTest::connectionsLimited_data()
{
    QTest::addColumn<int>("perAddress");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("cut"); // the connection past the limit is cut rather than kept waiting
    QTest::newRow("the ninth from one address") << 8 << 2000 << true;
    QTest::newRow("one past the total") << 8 << 3 << false;
}

void RoomFrontDoorTest::connectionsLimited()
{
    QFETCH(int, perAddress);
    QFETCH(int, total);
    QFETCH(bool, cut);
    FrontDoor door;
    DoorLimits limits;
    limits.perAddress = perAddress;
    limits.total = total;
    const quint16 port = openDoor(door, limits);
    // min(8, 2000) is 8 and min(8, 3) is 3: these are the connections let in before the limit
    // applies.
    const int allowed = std::min(perAddress, total);
    std::vector<std::unique_ptr<Visitor>> visitors;
    for (int i = 0; i < allowed; ++i)
        visitors.push_back(std::make_unique<Visitor>(port));
    QTRY_COMPARE_WITH_TIMEOUT(door.openConnections(), allowed, EventBound);

    Visitor extra(port);
    const QByteArray get = withPort("GET / HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n\r\n", port);
    extra.send(get);
    if (cut) {
        const Answer answer = extra.answer();
        QVERIFY(answer.hungUp);
        QCOMPARE(answer.status, 0);
    } else {
        // If the request is still buffered, this waits for it to leave. An empty reply then shows
        // the door held the request, not that it was never sent.
        QSignalSpy sent(&extra.socket, &QTcpSocket::bytesWritten);
        QVERIFY(extra.socket.bytesToWrite() == 0 || sent.wait(EventBound));
        QCOMPARE(door.openConnections(), allowed);
        QVERIFY(extra.received.isEmpty());
    }
    // Those let in are served, and a place freed lets the next one in.
    visitors.front()->send(get);
    QCOMPARE(visitors.front()->answer().status, 200);
    if (!cut) {
        // The held connection is then taken in, and the door answers the request it sent while
        // waiting.
        QCOMPARE(extra.answer().status, 200);
    } else {
        // The cut connection is gone, so once the first visitor's place frees, a new connection
        // from the same address is served.
        QTRY_COMPARE_WITH_TIMEOUT(door.openConnections(), allowed - 1, EventBound);
        QCOMPARE(visit(port, get).status, 200);
    }
}

void RoomFrontDoorTest::webSocketOnTheSamePort()
{
    FrontDoor door;
    const quint16 port = openDoor(door);
    QPointer<QWebSocket> phone;
    // Each upgraded socket comes out through webSocketOpened. This one echoes text upper-cased,
    // and the QPointer turns null once the socket is destroyed.
    QObject::connect(&door, &FrontDoor::webSocketOpened, [&phone](QWebSocket *socket) {
        phone = socket;
        QObject::connect(socket, &QWebSocket::textMessageReceived, socket,
                         [socket](const QString &message) { socket->sendTextMessage(message.toUpper()); });
    });
    // The client's Origin is the page's own address and port, as the upgrade requires.
    QWebSocket client(ownOrigin(port));
    QSignalSpy connected(&client, &QWebSocket::connected);
    QSignalSpy replies(&client, &QWebSocket::textMessageReceived);
    client.open(socketUrl(port));
    QVERIFY(connected.wait(EventBound));
    QVERIFY(phone);
    QCOMPARE(phone->origin(), ownOrigin(port));

    client.sendTextMessage(QStringLiteral("daub 42"));
    QVERIFY(replies.wait(EventBound));
    QCOMPARE(replies.takeFirst().first().toString(), QStringLiteral("DAUB 42"));
    // A message as long as allowed passes.
    const QString longest(static_cast<qsizetype>(DoorLimits{}.maxMessage), QLatin1Char('a'));
    client.sendTextMessage(longest);
    QVERIFY(replies.wait(EventBound));
    QCOMPARE(replies.takeFirst().first().toString(), longest.toUpper());

    // The page comes from the same port meanwhile.
    QCOMPARE(visit(port, withPort("GET / HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n\r\n", port)).status, 200);
    QTRY_COMPARE_WITH_TIMEOUT(door.openConnections(), 1, EventBound);

    client.close();
    // Closing from the client must destroy the door's socket and free its place.
    QTRY_VERIFY_WITH_TIMEOUT(!phone, EventBound);
    QTRY_COMPARE_WITH_TIMEOUT(door.openConnections(), 0, EventBound);
}

void RoomFrontDoorTest::longMessagesCut_data()
{
    QTest::addColumn<qint64>("frameSize");
    // The same 5 MB text is sent in one frame or in 1 KiB fragments. Both rows expect a cut, so no
    // frame size lets the message past the limit.
    QTest::newRow("a 5 MB message in one frame") << qint64(QWebSocket::maxOutgoingFrameSize());
    QTest::newRow("a 5 MB message in frames of 1 KiB") << qint64(1024);
}

void RoomFrontDoorTest::longMessagesCut()
{
    QFETCH(qint64, frameSize);
    FrontDoor door;
    const quint16 port = openDoor(door);
    int messages = 0;
    QObject::connect(&door, &FrontDoor::webSocketOpened, [&messages](QWebSocket *socket) {
        QObject::connect(socket, &QWebSocket::textMessageReceived, [&messages] { ++messages; });
    });
    QWebSocket client(ownOrigin(port));
    client.setOutgoingFrameSize(static_cast<quint64>(frameSize));
    QSignalSpy connected(&client, &QWebSocket::connected);
    client.open(socketUrl(port));
    QVERIFY(connected.wait(EventBound));
    QSignalSpy disconnected(&client, &QWebSocket::disconnected);
    client.sendTextMessage(QString(5 * 1000 * 1000, QLatin1Char('a')));
    QVERIFY(disconnected.wait(EventBound));
    // The connection is closed before any message reaches the door's receivers.
    QCOMPARE(messages, 0);
    QTRY_COMPARE_WITH_TIMEOUT(door.openConnections(), 0, EventBound);
}

void RoomFrontDoorTest::silentPeerCut()
{
    FrontDoor door;
    DoorLimits limits;
    // A 1 s ping interval lets the door find a silent peer quickly.
    limits.pingInterval = std::chrono::milliseconds(1000);
    const quint16 port = openDoor(door, limits);
    // This QWebSocket answers pings on its own and serves as the live phone.
    QWebSocket phone(ownOrigin(port));
    QSignalSpy connected(&phone, &QWebSocket::connected);
    phone.open(socketUrl(port));
    QVERIFY(connected.wait(EventBound));

    // A peer that upgrades and then never answers a ping, as a phone gone from the hall.
    Visitor gone(port);
    // A raw upgrade whose socket never reads frames or answers pings.
    gone.send(withPort(upgrade + "Origin: http://127.0.0.1:PORT\r\n\r\n", port));
    QTRY_VERIFY_WITH_TIMEOUT(gone.received.startsWith("HTTP/1.1 101"), EventBound);
    QTRY_COMPARE_WITH_TIMEOUT(door.openConnections(), 2, EventBound);
    const Answer cut = gone.answer();
    QVERIFY(cut.hungUp);
    // The 101 answer to the upgrade is all it receives before the door closes it.
    QCOMPARE(cut.status, 101);
    // The phone answered every ping meanwhile and stays.
    QCOMPARE(phone.state(), QAbstractSocket::ConnectedState);
    QTRY_COMPARE_WITH_TIMEOUT(door.openConnections(), 1, EventBound);
}

void RoomFrontDoorTest::portFallsToTheNextFree()
{
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::LocalHost));
    const quint16 port = taken.serverPort();

    FrontDoor next;
    QVERIFY(next.openFrom(QHostAddress::LocalHost, port));
    // Starting from the taken port, openFrom moves on to a later free port within portTries.
    QVERIFY(next.port() > port && next.port() < port + FrontDoor::portTries);
    FrontDoor given;
    // openOn takes only the port it is given and fails when that port is taken.
    QVERIFY(!given.openOn(QHostAddress::LocalHost, port));
    FrontDoor noMoreTries;
    // With 1 as its third argument, openFrom stops at the taken port instead of moving on.
    QVERIFY(!noMoreTries.openFrom(QHostAddress::LocalHost, port, 1));
}

QTEST_GUILESS_MAIN(RoomFrontDoorTest)
#include "room_front_door.moc"
