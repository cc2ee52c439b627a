// The join address's QR code as the hall display paints it: centred in its box, white around with the quiet
// zone, every module a square of whole pixels of one colour, so a camera reads it sharp.

#include "display/QrPicture.h"

#include <QImage>
#include <QPainter>
#include <QTest>

class DisplayQrPictureTest : public QObject
{
    Q_OBJECT
private slots:
    void modulesCrisp_data();
    void modulesCrisp();
};

void DisplayQrPictureTest::modulesCrisp_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("module"); // pixels; 0: no room for the code
    // The join address is a code of 29 modules, 37 with its quiet zone.
    QTest::newRow("a wide box") << QSize(300, 200) << 5;
    QTest::newRow("a tall box") << QSize(120, 400) << 3;
    QTest::newRow("a projector's height") << QSize(1000, 1000) << 27;
    QTest::newRow("a pixel a module") << QSize(37, 37) << 1;
    QTest::newRow("too small") << QSize(36, 80) << 0;
}

void DisplayQrPictureTest::modulesCrisp()
{
    QFETCH(QSize, box);
    QFETCH(int, module);
    const QrCode code("http://192.168.1.20:8775/?key=K7Q2M");
    QCOMPARE(code.size(), 29);
    QImage image(box, QImage::Format_RGB32);
    const QColor backdrop(Qt::darkBlue);
    image.fill(backdrop);
    QPainter painter(&image);
    paintQrPicture(painter, QRect(QPoint(0, 0), box), code);
    painter.end();

    const QRect square = qrPictureRect(QRect(QPoint(0, 0), box), code);
    if (module == 0) {
        QVERIFY(square.isEmpty());
        QCOMPARE(image.pixelColor(box.width() / 2, box.height() / 2), backdrop);
        return;
    }
    QCOMPARE(square.width(), 37 * module);
    QCOMPARE(square.height(), square.width());
    QVERIFY(std::abs((box.width() - square.width()) - 2 * square.x()) <= 1);
    QVERIFY(std::abs((box.height() - square.height()) - 2 * square.y()) <= 1);
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            QColor expected = backdrop;
            if (square.contains(x, y)) {
                const int moduleX = (x - square.x()) / module - 4;
                const int moduleY = (y - square.y()) / module - 4;
                expected = code.isDark(moduleX, moduleY) ? Qt::black : Qt::white;
            }
            if (image.pixelColor(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(image.pixelColor(x, y).name())));
        }
    }
}

QTEST_MAIN(DisplayQrPictureTest)
#include "display_qr_picture.moc"
