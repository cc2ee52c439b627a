// What the front door reads of a request before it answers: the head, bounded, its path decoded without
// resolving anything, and the Host field that must name this machine.

#include "room/HostField.h"
#include "room/RequestHead.h"

#include <QTest>

// QTest::addColumn needs RequestHead::State registered as a metatype to hold it in a column.
Q_DECLARE_METATYPE(RequestHead::State)

namespace {

// Builds a complete head: request line, one Host field, then the blank line that ends the head.
QByteArray get(const QByteArray &target)
{
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:8775\r\n\r\n";
}

// A head of exactly `length` bytes: one field padded to make it up.
QByteArray headOfLength(qsizetype length)
{
    // `start` is 23 bytes and `end` is 4, so a length of 100 pads the field with 100 − 23 − 4 = 73
    // bytes.
    const QByteArray start = "GET / HTTP/1.1\r\nX-Pad: ";
    const QByteArray end = "\r\n\r\n";
    return start + QByteArray(length - start.size() - end.size(), 'a') + end;
}

QByteArray manyFields(int count)
{
    // Each field has a distinct name (X-0, X-1, …), so the count tests the number of fields, not
    // repeats.
    QByteArray head = "GET / HTTP/1.1\r\n";
    for (int i = 0; i < count; ++i)
        head += "X-" + QByteArray::number(i) + ": a\r\n";
    return head + "\r\n";
}

} // namespace

// The cases call readRequestHead, readHostField and namesThisMachine directly, with no server
// running.
class RoomRequestHeadTest : public QObject
{
    Q_OBJECT
private slots:
    void headsRead_data();
    void headsRead();
    void fieldsFound();
    void hostFieldsRead_data();
    void hostFieldsRead();
    void hostsOfThisMachine_data();
    void hostsOfThisMachine();
};

void RoomRequestHeadTest::headsRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<RequestHead::State>("state");
    // `status` is 0 unless the head is refused; `path` and `query` are checked only for complete
    // heads.
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("query");
    using S = RequestHead::State;
    QTest::newRow("the page") << get("/") << S::Complete << 0 << QByteArray("/") << QByteArray();
    QTest::newRow("HTTP/1.0") << QByteArray("GET /phone.js HTTP/1.0\r\n\r\n") << S::Complete << 0
                              << QByteArray("/phone.js") << QByteArray();
    // The query is split at '?' and kept undecoded, while the path is percent-decoded.
    QTest::newRow("query apart, as sent")
        << get("/?key=AB%20C") << S::Complete << 0 << QByteArray("/") << QByteArray("key=AB%20C");
    QTest::newRow("escape decoded") << get("/%70hone.js") << S::Complete << 0 << QByteArray("/phone.js")
                                    << QByteArray();
    // The reader returns ".." segments as they are and never joins or removes them.
    QTest::newRow("dot dots kept, not resolved")
        << get("/a/../../etc/passwd") << S::Complete << 0 << QByteArray("/a/../../etc/passwd") << QByteArray();
    QTest::newRow("%2e%2e decoded, not resolved")
        << get("/%2e%2e/%2E%2E/etc/passwd") << S::Complete << 0 << QByteArray("/../../etc/passwd") << QByteArray();
    // A decoded %2f becomes a plain '/', so it cannot be told apart from a slash that was sent as
    // it is.
    QTest::newRow("%2f decoded as a byte")
        << get("/..%2f..%2fetc%2fpasswd") << S::Complete << 0 << QByteArray("/../../etc/passwd") << QByteArray();
    QTest::newRow("backslash kept") << get("/..\\phone.js") << S::Complete << 0 << QByteArray("/..\\phone.js")
                                    << QByteArray();
    // QByteArrayLiteral keeps the embedded NUL in the expected path; a plain C string would end
    // there.
    QTest::newRow("NUL decoded, kept in the path")
        << get("/phone.js%00.html") << S::Complete << 0 << QByteArrayLiteral("/phone.js\0.html") << QByteArray();
    QTest::newRow("overlong dot decoded as its bytes")
        << get("/%c0%ae%c0%ae/x") << S::Complete << 0 << QByteArray("/\xc0\xae\xc0\xae/x") << QByteArray();
    QTest::newRow("escape of one digit") << get("/%4") << S::Refused << 400 << QByteArray() << QByteArray();
    QTest::newRow("escape of no digit") << get("/%") << S::Refused << 400 << QByteArray() << QByteArray();
    QTest::newRow("escape not hexadecimal") << get("/%zz") << S::Refused << 400 << QByteArray() << QByteArray();
    // Incomplete means more bytes may still come, so nothing is refused yet and the status stays
    // 0.
    QTest::newRow("nothing yet") << QByteArray() << S::Incomplete << 0 << QByteArray() << QByteArray();
    QTest::newRow("request line unfinished")
        << QByteArray("GET / HT") << S::Incomplete << 0 << QByteArray() << QByteArray();
    QTest::newRow("fields unfinished") << QByteArray("GET / HTTP/1.1\r\nHost: 127") << S::Incomplete << 0
                                       << QByteArray() << QByteArray();
    // The method is refused as soon as the request line ends, without waiting for the fields.
    QTest::newRow("POST refused at its request line")
        << QByteArray("POST / HTTP/1.1\r\n") << S::Refused << 405 << QByteArray() << QByteArray();
    QTest::newRow("HEAD") << QByteArray("HEAD / HTTP/1.1\r\n\r\n") << S::Refused << 405 << QByteArray() << QByteArray();
    // Method matching is exact and case-sensitive: only "GET" gets through.
    QTest::newRow("get in lower case") << QByteArray("get / HTTP/1.1\r\n\r\n") << S::Refused << 405 << QByteArray()
                                       << QByteArray();
    QTest::newRow("no target") << QByteArray("GET HTTP/1.1\r\n\r\n") << S::Refused << 400 << QByteArray()
                               << QByteArray();
    QTest::newRow("two spaces") << QByteArray("GET  / HTTP/1.1\r\n\r\n") << S::Refused << 400 << QByteArray()
                                << QByteArray();
    QTest::newRow("space in the target") << QByteArray("GET /a b HTTP/1.1\r\n\r\n") << S::Refused << 400 << QByteArray()
                                         << QByteArray();
    QTest::newRow("control character in the target")
        << get("/a\x01") << S::Refused << 400 << QByteArray() << QByteArray();
    QTest::newRow("byte above 127 in the target")
        << get("/\xc3\xa9") << S::Refused << 400 << QByteArray() << QByteArray();
    QTest::newRow("absolute target") << get("http://127.0.0.1:8775/") << S::Refused << 400 << QByteArray()
                                     << QByteArray();
    QTest::newRow("fragment") << get("/#a") << S::Refused << 400 << QByteArray() << QByteArray();
    QTest::newRow("other version") << QByteArray("GET / HTTP/2.0\r\n\r\n") << S::Refused << 400 << QByteArray()
                                   << QByteArray();
    // Lines must end in CRLF; a bare LF or a stray CR refuses the whole head.
    QTest::newRow("line feed alone") << QByteArray("GET / HTTP/1.1\n\n") << S::Refused << 400 << QByteArray()
                                     << QByteArray();
    QTest::newRow("carriage return inside a line")
        << QByteArray("GET / HTTP/1.1\r\nA: b\rc\r\n\r\n") << S::Refused << 400 << QByteArray() << QByteArray();
    QTest::newRow("folded field") << QByteArray("GET / HTTP/1.1\r\nA: b\r\n c\r\n\r\n") << S::Refused << 400
                                  << QByteArray() << QByteArray();
    QTest::newRow("space before the colon")
        << QByteArray("GET / HTTP/1.1\r\nHost : a\r\n\r\n") << S::Refused << 400 << QByteArray() << QByteArray();
    QTest::newRow("field without a name")
        << QByteArray("GET / HTTP/1.1\r\n: a\r\n\r\n") << S::Refused << 400 << QByteArray() << QByteArray();
    QTest::newRow("field without a colon")
        << QByteArray("GET / HTTP/1.1\r\nHost\r\n\r\n") << S::Refused << 400 << QByteArray() << QByteArray();
    // QByteArrayLiteral keeps the NUL inside the field value.
    QTest::newRow("NUL in a value") << QByteArrayLiteral("GET / HTTP/1.1\r\nA: b\0c\r\n\r\n") << S::Refused << 400
                                    << QByteArray() << QByteArray();
    QTest::newRow("escape character in a value")
        << QByteArray("GET / HTTP/1.1\r\nA: \x1b[2J\r\n\r\n") << S::Refused << 400 << QByteArray() << QByteArray();
    // A head of exactly maxLength bytes is accepted; one byte more gives 431.
    QTest::newRow("8 KiB head") << headOfLength(RequestHead::maxLength) << S::Complete << 0 << QByteArray("/")
                                << QByteArray();
    QTest::newRow("a byte over 8 KiB") << headOfLength(RequestHead::maxLength + 1) << S::Refused << 431 << QByteArray()
                                       << QByteArray();
    QTest::newRow("70 KB head") << headOfLength(70 * 1000) << S::Refused << 431 << QByteArray() << QByteArray();
    // Past the limit the head is refused even though its line never ended, rather than left
    // waiting as Incomplete.
    QTest::newRow("over 8 KiB without a line's end")
        << "GET /" + QByteArray(RequestHead::maxLength, 'a') << S::Refused << 431 << QByteArray() << QByteArray();
    // maxFields fields are accepted; one more gives 431.
    QTest::newRow("100 fields") << manyFields(RequestHead::maxFields) << S::Complete << 0 << QByteArray("/")
                                << QByteArray();
    QTest::newRow("101 fields") << manyFields(RequestHead::maxFields + 1) << S::Refused << 431 << QByteArray()
                                << QByteArray();
}

void RoomRequestHeadTest::headsRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(RequestHead::State, state);
    QFETCH(int, status);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, query);
    const RequestHead head = readRequestHead(bytes);
    QCOMPARE(head.state, state);
    QCOMPARE(head.status, status);
    // Refused and incomplete heads carry only a state and a status.
    if (state != RequestHead::State::Complete)
        return;
    QCOMPARE(head.path, path);
    QCOMPARE(head.query, query);
    // `length` covers the whole head, through the blank line that ends it.
    QCOMPARE(head.length, bytes.size());
    // What follows the head (a WebSocket's first frame, a body) is not part of it.
    QCOMPARE(readRequestHead(bytes + "\x81\x05hello").length, bytes.size());
}

void RoomRequestHeadTest::fieldsFound()
{
    // The field names differ in case from the lookups, and the Host value has spaces on both
    // sides.
    const RequestHead head = readRequestHead("GET /socket HTTP/1.1\r\nHOST:  127.0.0.1:8775 \r\n"
                                             "Connection: keep-alive, Upgrade\r\nUpgrade: WebSocket\r\n"
                                             "Origin: http://a\r\nOrigin: http://b\r\n\r\n");
    QCOMPARE(head.state, RequestHead::State::Complete);
    // Names match without regard to case, and values are trimmed of the whitespace around them.
    QCOMPARE(head.field("host"), QByteArray("127.0.0.1:8775"));
    QCOMPARE(head.count("host"), 1);
    QCOMPARE(head.count("origin"), 2);
    // With a repeated field, `field` returns the first value and `count` tells how many came.
    QCOMPARE(head.field("origin"), QByteArray("http://a"));
    // A field that is absent reads as an empty array.
    QCOMPARE(head.field("cookie"), QByteArray());
    // `lists` matches whole comma-separated tokens without regard to case, so "web" does not match
    // "WebSocket".
    QVERIFY(head.lists("connection", "upgrade"));
    QVERIFY(head.lists("upgrade", "websocket"));
    QVERIFY(!head.lists("connection", "close"));
    QVERIFY(!head.lists("upgrade", "web"));
}

void RoomRequestHeadTest::hostFieldsRead_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<int>("port");
    // Valid hosts come back in lower case with IPv6 brackets removed; the port is -1 when none is
    // given.
    QTest::newRow("IPv4 and port") << QByteArray("192.168.1.20:8775") << true << QByteArray("192.168.1.20") << 8775;
    QTest::newRow("IPv6 and port") << QByteArray("[FE80::1]:8775") << true << QByteArray("fe80::1") << 8775;
    QTest::newRow("name in capitals") << QByteArray("LocalHost:80") << true << QByteArray("localhost") << 80;
    QTest::newRow("no port") << QByteArray("example.com") << true << QByteArray("example.com") << -1;
    QTest::newRow("IPv6 without port") << QByteArray("[::1]") << true << QByteArray("::1") << -1;
    // The port column is unused for invalid rows, so 0 there is only filler.
    QTest::newRow("empty") << QByteArray() << false << QByteArray() << 0;
    QTest::newRow("colon without port") << QByteArray("127.0.0.1:") << false << QByteArray() << 0;
    QTest::newRow("port alone") << QByteArray(":8775") << false << QByteArray() << 0;
    QTest::newRow("port 0") << QByteArray("127.0.0.1:0") << false << QByteArray() << 0;
    QTest::newRow("port over 65535") << QByteArray("127.0.0.1:65536") << false << QByteArray() << 0;
    // Six digits are refused even though their value, 80, is in range.
    QTest::newRow("port of six digits") << QByteArray("127.0.0.1:000080") << false << QByteArray() << 0;
    QTest::newRow("port not a number") << QByteArray("127.0.0.1:port") << false << QByteArray() << 0;
    QTest::newRow("two ports") << QByteArray("a:1:2") << false << QByteArray() << 0;
    QTest::newRow("space") << QByteArray("a b:1") << false << QByteArray() << 0;
    QTest::newRow("user") << QByteArray("user@127.0.0.1:1") << false << QByteArray() << 0;
    QTest::newRow("IPv6 unclosed") << QByteArray("[::1:8775") << false << QByteArray() << 0;
    QTest::newRow("IPv6 then junk") << QByteArray("[::1]x") << false << QByteArray() << 0;
    QTest::newRow("IPv6 empty") << QByteArray("[]:1") << false << QByteArray() << 0;
    // Brackets must hold an IPv6 address, not a name.
    QTest::newRow("IPv6 with a name") << QByteArray("[evil.example]:1") << false << QByteArray() << 0;
}

void RoomRequestHeadTest::hostFieldsRead()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, valid);
    QFETCH(QByteArray, host);
    QFETCH(int, port);
    // An empty optional means the value was refused.
    const std::optional<HostField> field = readHostField(value);
    QCOMPARE(field.has_value(), valid);
    if (!valid)
        return;
    QCOMPARE(field->host, host);
    QCOMPARE(field->port, port);
}

void RoomRequestHeadTest::hostsOfThisMachine_data()
{
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<QList<QHostAddress>>("addresses");
    QTest::addColumn<bool>("ours");
    // The scope id eth0 is set on the machine's address, but the Host value "fe80::1" carries none
    // and still counts as ours.
    QHostAddress linkLocal(QStringLiteral("fe80::1"));
    linkLocal.setScopeId(QStringLiteral("eth0"));
    const QList<QHostAddress> own{QHostAddress(QStringLiteral("127.0.0.1")),
                                  QHostAddress(QStringLiteral("192.168.1.20")), QHostAddress(QStringLiteral("::1")),
                                  linkLocal};
    // "localhost" is ours even with no addresses listed.
    QTest::newRow("localhost") << QByteArray("localhost") << QList<QHostAddress>() << true;
    QTest::newRow("loopback") << QByteArray("127.0.0.1") << own << true;
    QTest::newRow("the machine's address") << QByteArray("192.168.1.20") << own << true;
    QTest::newRow("IPv6 loopback") << QByteArray("::1") << own << true;
    QTest::newRow("link-local, its interface not named") << QByteArray("fe80::1") << own << true;
    QTest::newRow("another machine") << QByteArray("192.168.1.21") << own << false;
    QTest::newRow("a name pointing anywhere") << QByteArray("evil.example") << own << false;
    // A name that only begins with one of our addresses does not match it.
    QTest::newRow("a name starting like ours") << QByteArray("127.0.0.1.evil.example") << own << false;
    // An address counts only if it appears in the given list; loopback gets no special case.
    QTest::newRow("no address of ours") << QByteArray("127.0.0.1") << QList<QHostAddress>() << false;
}

void RoomRequestHeadTest::hostsOfThisMachine()
{
    QFETCH(QByteArray, host);
    QFETCH(QList<QHostAddress>, addresses);
    QFETCH(bool, ours);
    QCOMPARE(namesThisMachine(host, addresses), ours);
}

QTEST_GUILESS_MAIN(RoomRequestHeadTest)
#include "room_request_head.moc"
