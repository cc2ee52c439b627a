// The join code on the hall display while the players' phones are on (a real room server on 127.0.0.1): large
// in the board's place before the first call, small in the bottom right corner after it and again large once
// that call is undone, hidden and shown again by Q, gone when the phones are turned off; laid out without
// overlap at a projector's, a television's and an old 4:3 screen's size; painted as a code a camera reads.

#include "display/HallDisplay.h"
#include "display/RoomInPlay.h"
#include "play/GameInPlay.h"
#include "play/GamePlay.h"
#include "room/RoomServer.h"

#include "support/FakeOutside.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(GameKindId)

namespace {

GameSetup setupOf(GameKindId kind)
{
    GameSetup setup;
    setup.kind = kind;
    if (kind == GameKindId::Words) {
        for (int at = 1; at <= 30; ++at)
            setup.entries << QStringLiteral("word %1").arg(at);
        setup.gridSize = 3;
    }
    return setup;
}

bool showsText(const HallDisplay &display, const QString &text)
{
    for (const HallDisplay::Text &shown : display.texts())
        if (shown.text == text)
            return true;
    return false;
}

} // namespace

class DisplayJoinTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void largeThenSmallThenHidden_data();
    void largeThenSmallThenHidden();

private:
    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<FakeOutside> fake;
};

void DisplayJoinTest::init()
{
    environment = std::make_unique<TestEnvironment>();
    fake = std::make_unique<FakeOutside>();
}

void DisplayJoinTest::cleanup()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fake.reset();
    environment.reset();
}

void DisplayJoinTest::largeThenSmallThenHidden_data()
{
    QTest::addColumn<GameKindId>("kind");
    QTest::addColumn<QSize>("size");
    for (const QSize size : {QSize(1280, 720), QSize(1920, 1080), QSize(1024, 768)}) {
        const QByteArray at = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
        QTest::newRow("75-ball " + at) << GameKindId::Numbers75 << size;
        QTest::newRow("90-ball " + at) << GameKindId::Numbers90 << size;
        QTest::newRow("words " + at) << GameKindId::Words << size;
    }
}

void DisplayJoinTest::largeThenSmallThenHidden()
{
    QFETCH(GameKindId, kind);
    QFETCH(QSize, size);
    const std::shared_ptr<GamePlay> play = newGameInPlay([] { return outside().now(); });
    play->play(newGame(QStringLiteral("HALL42"), setupOf(kind)));
    const std::shared_ptr<RoomServer> room = roomFor(play);
    QVERIFY2(room->startOn(QHostAddress::LocalHost), qPrintable(room->errorString()));
    const QString address = room->joinAddresses().value(0); // the likeliest, which the display shows
    QVERIFY(address.startsWith(QStringLiteral("http://")));
    QVERIFY(address.endsWith(QStringLiteral(":%1/?key=%2").arg(room->port()).arg(room->joinKey())));

    HallDisplay display(play);
    display.resize(size);
    display.show();
    QVERIFY(QTest::qWaitForWindowExposed(&display));

    // Before the first call: in the board's place, as large as it leaves room for, the address under it.
    QCOMPARE(display.joinShown(), HallDisplay::JoinShown::Large);
    const QRect large = display.joinCodeRect();
    QVERIFY2(large.height() >= size.height() / 4, qPrintable(QString::number(large.height())));
    QVERIFY(QRect(display.layout().board).contains(large));
    QVERIFY(showsText(display, QStringLiteral("Play on your phone: ") + address));
    QVERIFY(display.callCell(1).isValid()); // the board is laid out, only not shown
    // The code's first module, the corner of a finder pattern, is dark on the white quiet zone around it.
    const QImage image = display.grab().toImage();
    const int module = large.width() / (QrCode(address.toUtf8()).size() + 8);
    QVERIFY(module >= 1);
    QCOMPARE(image.pixelColor(large.topLeft() + QPoint(module / 2, module / 2)), QColor(Qt::white));
    QCOMPARE(image.pixelColor(large.topLeft() + QPoint(4 * module + module / 2, 4 * module + module / 2)),
             QColor(Qt::black));

    // After it: small, in the bottom right corner, clear of every other part.
    QVERIFY(play->callNext());
    QCOMPARE(display.joinShown(), HallDisplay::JoinShown::Corner);
    const QRect corner = display.joinCodeRect();
    QVERIFY(!corner.isEmpty());
    QVERIFY(corner.height() <= size.height() / 4);
    QVERIFY(corner.height() >= size.height() / 8); // still read across a room
    QVERIFY(corner.center().x() > size.width() * 3 / 4 && corner.center().y() > size.height() * 3 / 4);
    const QList<QRect> parts = display.layout().parts();
    QVERIFY(parts.contains(display.layout().join));
    for (qsizetype at = 0; at < parts.size(); ++at) {
        QVERIFY(QRect(QPoint(0, 0), size).contains(parts[at]));
        for (qsizetype other = at + 1; other < parts.size(); ++other)
            QVERIFY2(!parts[at].intersects(parts[other]), qPrintable(QStringLiteral("%1 and %2").arg(at).arg(other)));
    }
    QVERIFY(display.layout().join.contains(corner));
    QVERIFY(showsText(display, address));

    // Q hides it, and Q again shows it.
    QTest::keyClick(&display, Qt::Key_Q);
    QCOMPARE(display.joinShown(), HallDisplay::JoinShown::None);
    QVERIFY(display.joinCodeRect().isEmpty());
    QVERIFY(display.layout().join.isEmpty());
    QVERIFY(!showsText(display, address));
    QTest::keyClick(&display, Qt::Key_Q);
    QCOMPARE(display.joinShown(), HallDisplay::JoinShown::Corner);

    // The first call undone: large again. The phones turned off: gone.
    QVERIFY(play->undoLastCall());
    QCOMPARE(display.joinShown(), HallDisplay::JoinShown::Large);
    room->stop();
    QCOMPARE(display.joinShown(), HallDisplay::JoinShown::None);
    QVERIFY(display.joinCodeRect().isEmpty());
}

QTEST_MAIN(DisplayJoinTest)
#include "display_join.moc"
