// The join address as a QR code: a square a phone's camera can find (its three finder squares and timing
// lines where a reader looks for them), the same for the same text, and nothing for a text no code can hold.

#include "room/QrCode.h"

#include <QTest>

namespace {

const QByteArray address = "http://192.168.1.20:8775/?key=K7Q2M";

// The 7x7 finder square whose top-left module is (left, top): a dark ring, a light ring, a dark 3x3 centre.
bool isFinderAt(const QrCode &code, int left, int top)
{
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            const int ring = std::min({x, y, 6 - x, 6 - y});
            if (code.isDark(left + x, top + y) != (ring != 1))
                return false;
        }
    }
    return true;
}

} // namespace

class RoomQrCodeTest : public QObject
{
    Q_OBJECT
private slots:
    void codeHasItsLandmarks_data();
    void codeHasItsLandmarks();
    void sameTextSameCode();
    void noCodeForWhatCannotBeHeld_data();
    void noCodeForWhatCannotBeHeld();
};

void RoomQrCodeTest::codeHasItsLandmarks_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("size");
    // Version 1 (21 modules) holds 14 bytes with medium correction; the join address needs version 3.
    QTest::newRow("a short text") << QByteArray("K7Q2M") << 21;
    QTest::newRow("the join address") << address << 29;
    QTest::newRow("an IPv6 join address") << QByteArray("http://[fe80::1234:5678:9abc:def0]:8775/?key=K7Q2M") << 33;
}

void RoomQrCodeTest::codeHasItsLandmarks()
{
    QFETCH(QByteArray, text);
    QFETCH(int, size);
    const QrCode code(text);
    QVERIFY(!code.isEmpty());
    QCOMPARE(code.size(), size);
    QVERIFY(isFinderAt(code, 0, 0));
    QVERIFY(isFinderAt(code, size - 7, 0));
    QVERIFY(isFinderAt(code, 0, size - 7));
    QVERIFY(!isFinderAt(code, size - 7, size - 7));
    // The timing lines between the finders alternate, dark first.
    for (int i = 8; i < size - 8; ++i) {
        QCOMPARE(code.isDark(i, 6), i % 2 == 0);
        QCOMPARE(code.isDark(6, i), i % 2 == 0);
    }
    // Outside the square is the light quiet zone.
    QVERIFY(!code.isDark(-1, 0) && !code.isDark(0, size) && !code.isDark(size, size - 1));
}

void RoomQrCodeTest::sameTextSameCode()
{
    const QrCode first(address);
    const QrCode again(address);
    const QrCode other("http://192.168.1.20:8775/?key=K7Q2N");
    int differences = 0;
    for (int y = 0; y < first.size(); ++y) {
        for (int x = 0; x < first.size(); ++x) {
            QCOMPARE(again.isDark(x, y), first.isDark(x, y));
            differences += other.isDark(x, y) != first.isDark(x, y) ? 1 : 0;
        }
    }
    QVERIFY(differences > 0);
}

void RoomQrCodeTest::noCodeForWhatCannotBeHeld_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("more than version 40 holds") << QByteArray(3000, 'a');
}

void RoomQrCodeTest::noCodeForWhatCannotBeHeld()
{
    QFETCH(QByteArray, text);
    const QrCode code(text);
    QVERIFY(code.isEmpty());
    QCOMPARE(code.size(), 0);
    QVERIFY(!code.isDark(0, 0));
}

QTEST_GUILESS_MAIN(RoomQrCodeTest)
#include "room_qr_code.moc"
