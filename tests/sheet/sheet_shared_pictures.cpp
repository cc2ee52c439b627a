// A picture game's pictures are read once for every view of the game, handed to each at the size it asks and
// let go with the last view; a picture gone is named and left for its name to stand in its place.

#include "sheet/GamePictures.h"
#include "sheet/PictureFolder.h"
#include "support/Files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray encoded(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// The calls in the order of the files' names.
const QStringList Files{"blue.png", "green.png", "huge.png", "red.png"};
const QList<QSize> Sizes{{400, 200}, {300, 300}, {1700, 170}, {40, 30}};
const QList<QColor> Colours{Qt::blue, Qt::green, Qt::gray, Qt::red};

} // namespace

class SheetSharedPicturesTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void readOnceForEveryView();
    void servesTheSizeAsked_data();
    void servesTheSizeAsked();
    void aGonePictureIsNamed();

private:
    void removeFile(const QString &file) { QVERIFY(QFile::remove(QDir(folder->path()).filePath(file))); }

    std::unique_ptr<QTemporaryDir> folder;
    GameSetup setup;
};

void SheetSharedPicturesTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    for (qsizetype at = 0; at < Files.size(); ++at)
        QVERIFY(writeFile(QDir(folder->path()).filePath(Files[at]), encoded(Sizes[at], Colours[at])));
    const PictureFolder read = readPictureFolder(folder->path());
    QCOMPARE(read.error, QString());
    setup = GameSetup();
    setup.kind = GameKindId::Pictures;
    setup.pictureFolder = folder->path();
    setup.pictures = read.pictures;
    setup.entries = read.names;
}

void SheetSharedPicturesTest::readOnceForEveryView()
{
    std::shared_ptr<GamePictures> caller = GamePictures::of(QStringLiteral("PICT23"), setup);
    QVERIFY(caller);
    QCOMPARE(caller->problem(), QString());
    for (const QString &file : Files)
        removeFile(file);

    // The display opened after the files went: it shows what the Caller read.
    std::shared_ptr<GamePictures> display = GamePictures::of(QStringLiteral("PICT23"), setup);
    QCOMPARE(display.get(), caller.get());
    for (int call = 1; call <= int(Files.size()); ++call)
        QCOMPARE(display->picture(call, 100).pixelColor(0, 0), Colours[call - 1]);
    QCOMPARE(display->problem(), QString());

    // Another game is read for itself, and the last view gone, so are the pictures.
    QVERIFY(!GamePictures::of(QStringLiteral("PICT34"), setup)->has(1));
    caller.reset();
    display.reset();
    const std::shared_ptr<GamePictures> again = GamePictures::of(QStringLiteral("PICT23"), setup);
    QVERIFY(!again->has(1));
    QVERIFY2(again->problem().contains(QStringLiteral("\"blue.png\"")), qPrintable(again->problem()));

    QVERIFY(!GamePictures::of(QStringLiteral("PICT23"), GameSetup())); // a game of numbers has none
}

void SheetSharedPicturesTest::servesTheSizeAsked_data()
{
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("side");
    QTest::addColumn<QSize>("size"); // empty: no picture

    QTest::newRow("wide, smaller") << 1 << 100 << QSize(100, 50);
    QTest::newRow("wide, a board's cell") << 1 << 48 << QSize(48, 24);
    QTest::newRow("square, smaller") << 2 << 64 << QSize(64, 64);
    QTest::newRow("as large as it is") << 1 << 400 << QSize(400, 200);
    QTest::newRow("never enlarged") << 4 << 480 << QSize(40, 30);
    QTest::newRow("small, smaller still") << 4 << 20 << QSize(20, 15);
    QTest::newRow("no larger than any screen shows") << 3 << 4000 << QSize(1600, 160);
    QTest::newRow("no room") << 1 << 0 << QSize(0, 0);
    QTest::newRow("no such call") << 5 << 100 << QSize(0, 0);
}

void SheetSharedPicturesTest::servesTheSizeAsked()
{
    QFETCH(int, call);
    QFETCH(int, side);
    QFETCH(QSize, size);

    const std::shared_ptr<GamePictures> pictures = GamePictures::of(QStringLiteral("SIZE23"), setup);
    const QImage picture = pictures->picture(call, side);
    QCOMPARE(picture.size(), size);
    if (size.isEmpty())
        return;
    QCOMPARE(picture.pixelColor(picture.rect().center()), Colours[call - 1]);
    // Another view's size asked between: the copy for this one is kept, not scaled again.
    QVERIFY(!pictures->picture(call, side / 2 + 1).isNull());
    QCOMPARE(pictures->picture(call, side).cacheKey(), picture.cacheKey());
}

void SheetSharedPicturesTest::aGonePictureIsNamed()
{
    removeFile(QStringLiteral("red.png"));
    const std::shared_ptr<GamePictures> pictures = GamePictures::of(QStringLiteral("GONE23"), setup);
    QCOMPARE(pictures->problem(), QStringLiteral("These pictures are gone or cannot be read: \"red.png\"."));
    QVERIFY(!pictures->has(4));
    QVERIFY(pictures->picture(4, 100).isNull());
    QVERIFY(pictures->has(1));
}

QTEST_GUILESS_MAIN(SheetSharedPicturesTest)
#include "sheet_shared_pictures.moc"
