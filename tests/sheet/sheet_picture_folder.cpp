// An own-pictures game's folder and an own-words list file, read from real files: each picture one call named
// by its file, the files that cannot be used refused by name, and a picture changed or gone since the game was
// made named when its cards are printed again.

#include "sheet/ListFile.h"
#include "sheet/PictureFolder.h"
#include "support/Files.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Encodes a plain-coloured image in memory. The same bytes are written as a file and hashed, so a
// lossy JPEG still matches its hash.
QByteArray encoded(const char *format, QSize size = QSize(40, 30), QColor colour = Qt::red)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Hex SHA-256, as `PictureFile` records it, so the expected records can be built from the bytes
// written.
QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

} // namespace

class SheetPictureFolderTest : public QObject
{
    Q_OBJECT
private slots:
    void picturesAreNamedByTheirFiles();
    void refusesPicturesByName_data();
    void refusesPicturesByName();
    void refusesMoreThanThreeHundred();
    void namesPicturesChangedOrGone();
    void readsAListFile_data();
    void readsAListFile();
};

// A name is the file name without its extension, with underscores turned to spaces, spaces
// collapsed and trailing ones trimmed: "cherry  tree_.jpeg" becomes "cherry tree". Names are not
// in code-unit order, since "a PNG named" comes before "Banana". The pictures follow the names'
// order and keep the file name as it stands.
void SheetPictureFolderTest::picturesAreNamedByTheirFiles()
{
    QTemporaryDir dir;
    const QByteArray png = encoded("png");
    const QByteArray jpeg = encoded("jpeg", QSize(30, 30), Qt::blue);
    QVERIFY(writeFile(dir.filePath("red_apple.png"), png));
    QVERIFY(writeFile(dir.filePath("Banana.JPG"), jpeg));
    QVERIFY(writeFile(dir.filePath("cherry  tree_.jpeg"), jpeg));
    QVERIFY(writeFile(dir.filePath("a PNG named.jpg"), png)); // told apart by its bytes
    // The text file and the subfolder's picture are passed over silently: the error stays empty
    // and neither is named.
    QVERIFY(writeFile(dir.filePath("notes.txt"), "not a picture"));
    QVERIFY(QDir(dir.path()).mkdir("more"));
    QVERIFY(writeFile(dir.filePath("more/inner.png"), png));

    const PictureFolder folder = readPictureFolder(dir.path());
    QCOMPARE(folder.error, QString());
    QCOMPARE(folder.names, (QStringList{"a PNG named", "Banana", "cherry tree", "red apple"}));
    QCOMPARE(folder.pictures,
             (QList<PictureFile>{{"a PNG named.jpg", sha256(png)},
                                 {"Banana.JPG", sha256(jpeg)},
                                 {"cherry  tree_.jpeg", sha256(jpeg)},
                                 {"red_apple.png", sha256(png)}}));
    QCOMPARE(pictureName("red_apple.png"), "red apple");
}

void SheetPictureFolderTest::refusesPicturesByName_data()
{
    // clang-format off
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    const QByteArray jpeg = encoded("jpeg", QSize(200, 200));
    const QByteArray png = encoded("png", QSize(200, 200));
    QTest::newRow("cut-off JPEG") << "half.jpg" << jpeg.first(jpeg.size() / 2) << "\"half.jpg\" (damaged or cut off)";
    QTest::newRow("cut-off PNG") << "half.png" << png.first(png.size() - 20) << "\"half.png\" (damaged or cut off)";
    QTest::newRow("text") << "text.png" << QByteArray("hello") << "\"text.png\" (not a JPEG or PNG picture)";
    QTest::newRow("empty") << "empty.jpeg" << QByteArray() << "\"empty.jpeg\" (empty)";
    QTest::newRow("a JPEG's start alone") << "start.jpg" << QByteArray("\xFF\xD8") << "\"start.jpg\" (damaged or cut off)";
    // "Good.png" clashes with the fixture "good.png", so names clash regardless of case.
    QTest::newRow("same name") << "Good.png" << png << "\"good.png\" (the same name as \"Good.png\")";
    QTest::newRow("no name") << "_.png" << png << "\"_.png\" (no name)";
    QTest::newRow("a name showing nothing") << "\u200b\u200d.png" << png << "\"\u200b\u200d.png\" (no name)";
    // The message shows the control character as the text \x1b, so the message itself carries no
    // raw control character.
    QTest::newRow("an escape sequence in its name") << "\x1b[2Jred.png" << png
                                                    << "\"\\x1b[2Jred.png\" (a control character in its name)";
    // The name without its extension is 61 characters, one over the cap.
    QTest::newRow("long name") << QString(61, u'x') + ".png" << png << "\"" + QString(61, u'x') + ".png\" (a name longer than 60 characters)";
    // clang-format on
}

void SheetPictureFolderTest::refusesPicturesByName()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("good.png"), encoded("png")));
    QVERIFY(writeFile(dir.filePath(file), bytes));
    const PictureFolder folder = readPictureFolder(dir.path());
    QCOMPARE(folder.error, "These pictures cannot be used: " + why + ".");
    QCOMPARE(folder.names, QStringList());
    QCOMPARE(folder.pictures, QList<PictureFile>());
}

// Exactly 300 pictures are accepted. With large.png they are 301, and the count is reported rather
// than the size. Only after p1.png goes, bringing them back to 300, is large.png's size named.
void SheetPictureFolderTest::refusesMoreThanThreeHundred()
{
    QTemporaryDir dir;
    const QByteArray png = encoded("png", QSize(2, 2));
    for (int i = 1; i <= 300; ++i)
        QVERIFY(writeFile(dir.filePath(QStringLiteral("p%1.png").arg(i)), png));
    QCOMPARE(readPictureFolder(dir.path()).names.size(), 300);

    QFile large(dir.filePath("large.png"));
    // The picture's bytes padded out to one byte over the limit: the size alone refuses it.
    QVERIFY(large.open(QIODevice::WriteOnly) && large.write(png) && large.resize(PictureFileLimit + 1));
    large.close();
    QCOMPARE(readPictureFolder(dir.path()).error, "The folder holds 301 pictures; a game takes at most 300.");
    QVERIFY(QFile::remove(dir.filePath("p1.png")));
    QCOMPARE(readPictureFolder(dir.path()).error, "These pictures cannot be used: \"large.png\" (larger than 20 MB).");

    // A missing path is quoted with native separators.
    QCOMPARE(readPictureFolder(dir.filePath("none")).error,
             "\"" + QDir::toNativeSeparators(dir.filePath("none")) + "\" is not a folder.");
    QTemporaryDir empty;
    QCOMPARE(readPictureFolder(empty.path()).error, "The folder holds no JPEG or PNG pictures.");
}

// The pictures come back in the setup's order, changed.jpg, gone.png, small.jpg, wide.png, so
// index 3 is wide.png, which fits 400x100 into 100 as 100x25. small.jpg, already within 100, stays
// 20x30.
void SheetPictureFolderTest::namesPicturesChangedOrGone()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("wide.png"), encoded("png", QSize(400, 100))));
    QVERIFY(writeFile(dir.filePath("gone.png"), encoded("png")));
    QVERIFY(writeFile(dir.filePath("changed.jpg"), encoded("jpeg")));
    QVERIFY(writeFile(dir.filePath("small.jpg"), encoded("jpeg", QSize(20, 30))));
    const PictureFolder folder = readPictureFolder(dir.path());
    QCOMPARE(folder.error, QString());
    GameSetup setup;
    setup.kind = GameKindId::Pictures;
    setup.pictureFolder = dir.path();
    setup.pictures = folder.pictures;
    setup.entries = folder.names;

    // A value set beforehand shows that a load with nothing wrong clears the problem.
    QString problem = "unchanged";
    QList<QImage> pictures = loadGamePictures(setup, 100, &problem);
    QCOMPARE(problem, QString());
    QCOMPARE(pictures.size(), 4);
    QCOMPARE(pictures[3].size(), QSize(100, 25)); // wide.png, scaled down
    QCOMPARE(pictures[2].size(), QSize(20, 30));  // small.jpg, as it is

    // The new colour changes changed.jpg's hash, so it is named as changed. Gone pictures are
    // named before changed ones, and both come back null while the others still load.
    QVERIFY(writeFile(dir.filePath("changed.jpg"), encoded("jpeg", QSize(40, 30), Qt::green)));
    QVERIFY(QFile::remove(dir.filePath("gone.png")));
    pictures = loadGamePictures(setup, 100, &problem);
    QCOMPARE(problem,
             "These pictures are gone or cannot be read: \"gone.png\". These pictures changed since the "
             "game was made: \"changed.jpg\".");
    QVERIFY(pictures[0].isNull() && pictures[1].isNull());
    QVERIFY(!pictures[2].isNull() && !pictures[3].isNull());

    // The whole folder gone: said once, not file by file.
    QVERIFY(dir.remove());
    pictures = loadGamePictures(setup, 100, &problem);
    QCOMPARE(problem, "The folder of the game's pictures, \"" + QDir::toNativeSeparators(dir.path()) + "\", is gone.");
    // Still one image per picture, so indexes stay aligned with the entries.
    QCOMPARE(pictures.size(), 4);
}

void SheetPictureFolderTest::readsAListFile_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("error"); // %1: the file
    // The byte-order mark is skipped, CR LF endings are accepted, lines starting with "#" and
    // blank lines are dropped.
    QTest::newRow("a list") << QByteArray("\xEF\xBB\xBF# party\r\ncake\r\n\r\nballoons\r\n") << QStringList{"cake", "balloons"} << QString();
    // (ListFileLimit − 4) '#' plus "\nab" makes ListFileLimit − 1 bytes, just under the limit, and
    // that is accepted.
    QTest::newRow("1 MB") << QByteArray(ListFileLimit - 4, '#') + "\nab" << QStringList{"ab"} << QString();
    QTest::newRow("over 1 MB") << QByteArray(ListFileLimit + 1, 'a') << QStringList() << "\"%1\" is larger than a list can be (1 MB).";
    // A failure names the line on which it is found.
    QTest::newRow("not UTF-8") << QByteArray("caf\xE9") << QStringList() << "Line 1 of the list is not UTF-8 text.";
    QTest::newRow("old Mac line endings") << QByteArray("# party\rcake\rballoons\r") << QStringList()
        << "Line 1 of the list ends in a carriage return alone, as in old Mac files: save the list with Unix (LF) or Windows (CR LF) line endings.";
    // clang-format on
}

void SheetPictureFolderTest::readsAListFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString file = dir.filePath("words.txt");
    QVERIFY(writeFile(file, bytes));
    const EntryList list = readListFile(file);
    QCOMPARE(list.error, error.arg(QDir::toNativeSeparators(file)));
    QCOMPARE(list.entries, entries);
    // A folder given as the list file is refused as not a file.
    QCOMPARE(readListFile(dir.path()).error, "\"" + QDir::toNativeSeparators(dir.path()) + "\" is not a file.");
}

QTEST_GUILESS_MAIN(SheetPictureFolderTest)
#include "sheet_picture_folder.moc"
