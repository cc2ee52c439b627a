// What the start-a-game dialog says of a typed list and a folder of pictures, and what it offers each kind.

#include "start/StartChoices.h"

#include "cards/GameKind.h"
#include "sheet/PictureFolder.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// "w1\nw2\n..." : `count` different words.
QString words(int count)
{
    // Lines w1 to wN joined with no trailing newline, so every word is distinct and the count is
    // exact.
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("w%1").arg(i);
    return lines.join(u'\n');
}

// A words game with the given grid and free centre. Entries are left for takeTypedWords to fill
// in.
GameSetup wordGame(int gridSize, bool freeCentre)
{
    GameSetup setup;
    setup.kind = GameKindId::Words;
    setup.gridSize = gridSize;
    setup.freeCentre = freeCentre;
    return setup;
}

} // namespace

class StartChoicesTest : public QObject
{
    Q_OBJECT

private slots:
    void typedWordsAreReadAsAListFile_data();
    void typedWordsAreReadAsAListFile();
    void refusedPicturesAreNamed();
    void perPageIsOfCardsOrStrips();
};

void StartChoicesTest::typedWordsAreReadAsAListFile_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("gridSize");
    QTest::addColumn<bool>("freeCentre");
    QTest::addColumn<int>("entries");
    // The text the review gives. It is empty when there is nothing to report.
    QTest::addColumn<QString>("said");

    QTest::newRow("nothing yet") << QString() << 5 << true << 0
                                 << "Type or paste the words, one a line, or load them from a file.";
    // 5x5 with a free centre needs 25 - 1 = 24 words, and 36 is more than enough, so nothing is
    // said.
    QTest::newRow("enough for 5x5 with a free centre") << words(36) << 5 << true << 36 << QString();
    QTest::newRow("one short for 5x5 with a free centre")
        << words(23) << 5 << true << 23
        << "The list has 23 entries, but a 5x5 card with a free centre needs at least 24.";
    QTest::newRow("the free centre left out needs one more")
        << words(24) << 5 << false << 24 << "The list has 24 entries, but a 5x5 card needs at least 25.";
    // A 4x4 grid has no centre cell, so freeCentre is set but still 16 words are needed.
    QTest::newRow("4x4 has no centre to leave free")
        << words(15) << 4 << true << 15 << "The list has 15 entries, but a 4x4 card needs at least 16.";
    // The spaces around "apple" are dropped, "# fruit" and the blank line are skipped, and "Apple"
    // counts as a repeat. With the 10 words this leaves 11 entries for a 3x3 card's 8 free-centred
    // cells.
    QTest::newRow("pasted with spaces, comments and a repeat")
        << QStringLiteral("  apple \n# fruit\n\nApple\n") + words(10) << 3 << true << 11
        << "Left out as a repeat: \"Apple\".\n"
           "With 11 entries for the 8 cells of a card, the cards overlap heavily and many will fill at once; 12 or "
           "more entries play better.";
    QTest::newRow("a character no font draws") // of private use: no font package has it
        << words(40) + QStringLiteral("\n\ue000 star") << 5 << true << 41
        << QStringLiteral("No font on this computer draws these words, so they would print as nothing: \"\ue000 "
                          "star\" (the character U+E000, of private use or not yet assigned). Change them.");
}

void StartChoicesTest::typedWordsAreReadAsAListFile()
{
    QFETCH(QString, typed);
    QFETCH(int, gridSize);
    QFETCH(bool, freeCentre);
    QFETCH(int, entries);
    QFETCH(QString, said);
    GameSetup setup = wordGame(gridSize, freeCentre);
    // Fills setup.entries from the text and returns the review that describes it.
    const ListReview review = takeTypedWords(typed, &setup);
    QCOMPARE(setup.entries.size(), entries);
    QCOMPARE(review.text(), said);
}

void StartChoicesTest::refusedPicturesAreNamed()
{
    QTemporaryDir dir;
    QImage picture(20, 20, QImage::Format_RGB32);
    // Nine 20 x 20 PNGs, each in a different hue, for a 3x3 grid.
    for (int i = 1; i <= 9; ++i) {
        picture.fill(QColor::fromHsv(i * 36, 200, 200));
        QVERIFY(picture.save(dir.filePath(QStringLiteral("picture_%1.png").arg(i))));
    }
    GameSetup setup;
    setup.kind = GameKindId::Pictures;
    setup.gridSize = 3;
    ListReview review = takePictures(readPictureFolder(dir.path()), dir.path(), &setup);
    QCOMPARE(review.error, QString());
    // "picture_1.png" gives the entry "picture 1": the extension is dropped and the underscore
    // becomes a space.
    QCOMPARE(setup.entries.first(), QStringLiteral("picture 1"));
    QCOMPARE(setup.pictures.size(), 9);

    // This file starts with the PNG signature byte but holds no picture. The folder is read again
    // with it present.
    QFile broken(dir.filePath(QStringLiteral("broken.png")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("\x89PNG not really");
    broken.close();
    review = takePictures(readPictureFolder(dir.path()), dir.path(), &setup);
    QVERIFY2(review.error.contains(QLatin1String("broken.png")), qPrintable(review.error));

    // With no folder at all, the review asks for one.
    review = takePictures(PictureFolder(), QString(), &setup);
    QCOMPARE(review.error, QStringLiteral("Choose the folder of pictures."));
}

void StartChoicesTest::perPageIsOfCardsOrStrips()
{
    QCOMPARE(perPageLabel(GameKindId::Numbers75), QStringLiteral("Cards per page:"));
    QCOMPARE(perPageLabel(GameKindId::Words), QStringLiteral("Cards per page:"));
    // The 90-ball kind prints strips rather than cards.
    QCOMPARE(perPageLabel(GameKindId::Numbers90), QStringLiteral("Strips per page:"));
}

QTEST_MAIN(StartChoicesTest)
#include "start_choices.moc"
