#include "SheetArea.h"

#include "support/FakeOutside.h"
#include "support/FileSizeLimit.h"
#include "support/Pdf.h"
#include "support/TestEnvironment.h"
#include "app/Module1.h"
#include "app/SettingText.h"
#include "export/SheetExport.h"
#include "sheet/UniqueCards.h"
#include "sheet/Pictures.h"
#include "sheet/SheetGeometry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Replays the first card's draws once after they were made, so the second card dealt repeats the first.
class RepeatingRandom : public RandomSource
{
public:
    explicit RepeatingRandom(quint32 seed) : seeded(seed) {}
    quint32 below(quint32 bound) override
    {
        if (recorded.size() < DrawsPerCard)
            return recorded.emplace_back(seeded.below(bound));
        if (replayed < DrawsPerCard)
            return recorded[replayed++];
        return seeded.below(bound);
    }

private:
    static constexpr int DrawsPerCard = 5 * 14; // a shuffle of fifteen per column
    SeededRandom seeded;
    std::vector<quint32> recorded;
    int replayed = 0;
};

class StuckRandom : public RandomSource
{
public:
    quint32 below(quint32) override { return 0; }
};

SheetLook sampleLook()
{
    SheetLook look;
    look.backdrop = Pictures::background(QStringLiteral("Water"));
    look.title1.text = QStringLiteral("Friday Bingo");
    look.title2.text = QStringLiteral("Second Half");
    look.title2.italic = true;
    look.title2.color = QColor(255, 0, 0);
    look.freeSpace = Pictures::freeSpace(QStringLiteral("Toy")).scaled(45, 45);
    return look;
}

// A word of a page in sheet coordinates (the sheet's 575 x 748 pixels).
struct SheetWord {
    QString text;
    QPointF centre;
};

QList<SheetWord> sheetWords(const PdfPage &page)
{
    const QRectF area = expectedSheetArea(page.size);
    const qreal scale = area.width() / Sheet::Width;
    QList<SheetWord> words;
    for (const PdfWord &word : page.words)
        words.append({word.text, (word.box.center() - area.topLeft()) / scale});
    return words;
}

QString textWithin(const QList<SheetWord> &words, const QRect &box)
{
    QStringList inside;
    for (const SheetWord &word : words)
        if (box.contains(word.centre.toPoint()))
            inside << word.text;
    return inside.join(u' ');
}

// The numbers standing in the cells of each card, and how many numbers stood anywhere on the page.
std::array<BingoCard, 4> cardsOnPage(const QList<SheetWord> &words, int *numbers)
{
    std::array<BingoCard, 4> cards{};
    *numbers = 0;
    for (const SheetWord &word : words) {
        bool isNumber = false;
        const int value = word.text.toInt(&isNumber);
        if (!isNumber)
            continue;
        ++*numbers;
        for (int card = 0; card < 4; ++card)
            for (int row = 0; row < 5; ++row)
                for (int column = 0; column < 5; ++column)
                    if (Sheet::cellRect(card, row, column).contains(word.centre.toPoint()))
                        cards[card].cells[column][row] = value;
    }
    return cards;
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class SheetExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pagesCarryTitlesFooterAndTheDealtCards();
    void paperFollowsTheLocale_data();
    void paperFollowsTheLocale();
    void picturesAreStoredOnce();
    void repeatedCardIsDealtAgain();
    void sourceThatOnlyRepeatsFailsInsteadOfHanging();
    void cancelLeavesNoFileAndKeepsTheOldOne();
    void fullDiskLeavesNoFile_data();
    void fullDiskLeavesNoFile();
    void unwritablePlaceLeavesNoFile_data();
    void unwritablePlaceLeavesNoFile();

    void longTitleIsCutToTheFieldsLimitAndFitsItsLabel();
    void lookFromSettings_data();
    void lookFromSettings();

    void menuExportWritesTheChosenFile();
    void menuExportStopsWhenCancelled_data();
    void menuExportStopsWhenCancelled();
    void menuExportDoesNotReplaceAFileItWasNotAskedAbout();
    void menuExportOnAFullDiskLeavesNoFile();

private:
    QTemporaryDir dir;
    std::unique_ptr<TestEnvironment> environment;
};

void SheetExportTest::initTestCase()
{
    QVERIFY(dir.isValid());
    Pictures::setResourceFolder(qEnvironmentVariable("QUILLBROOK_TEST_RESOURCES"));
    QVERIFY(!Pictures::background(QStringLiteral("Water")).isNull());
}

void SheetExportTest::init()
{
    environment = std::make_unique<TestEnvironment>();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void SheetExportTest::cleanup()
{
    environment.reset();
    for (const QString &name : filesIn(dir.path()))
        QFile::remove(dir.filePath(name));
}

void SheetExportTest::pagesCarryTitlesFooterAndTheDealtCards()
{
    const QString file = dir.filePath(QStringLiteral("three.pdf"));
    SeededRandom random(7);
    QList<int> progress;
    QString error;
    QVERIFY2(exportSheets(file, 3, sampleLook(), random, [&](int done) { progress << done; return true; }, &error),
             qPrintable(error));
    QCOMPARE(progress, QList<int>({1, 2, 3}));

    SeededRandom same(7);
    UniqueCards expected(same);
    const QList<PdfPage> pages = Pdf::pages(file);
    QCOMPARE(pages.size(), 3);
    QSet<QString> seen;
    for (const PdfPage &page : pages) {
        const QList<SheetWord> words = sheetWords(page);
        QCOMPARE(textWithin(words, Sheet::Title1Rect), QStringLiteral("Friday Bingo"));
        QCOMPARE(textWithin(words, Sheet::Title2Rect), QStringLiteral("Second Half"));
        QCOMPARE(textWithin(words, QRect(0, 715, 575, 33)), QStringLiteral("https://www.quillbrook.example"));
        QCOMPARE(textWithin(words, QRect(0, 62, 575, 36)), QStringLiteral("B I N G O B I N G O"));
        QCOMPARE(textWithin(words, QRect(0, 416, 575, 34)), QStringLiteral("B I N G O B I N G O"));

        int numbers = 0;
        const std::array<BingoCard, 4> cards = cardsOnPage(words, &numbers);
        QCOMPARE(numbers, 4 * 24);
        BingoSheet dealt;
        QVERIFY(expected.nextSheet(&dealt));
        for (int card = 0; card < 4; ++card) {
            for (int column = 0; column < 5; ++column)
                for (int row = 0; row < 5; ++row) {
                    const int number = cards[card].cells[column][row];
                    if (column == FreeColumn && row == FreeRow)
                        QCOMPARE(number, 0);
                    else
                        QVERIFY2(number >= lowestNumber(column) && number <= highestNumber(column),
                                 qPrintable(QStringLiteral("%1 in column %2").arg(number).arg(column)));
                }
            QCOMPARE(cards[card], dealt.cards[card]);
            const QByteArray key(reinterpret_cast<const char *>(&cards[card]), sizeof(BingoCard));
            seen.insert(QString::fromLatin1(key.toHex()));
        }
    }
    QCOMPARE(seen.size(), 12);
}

void SheetExportTest::paperFollowsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QSizeF>("paper");
    QTest::newRow("United States: Letter") << QLocale(QLocale::English, QLocale::UnitedStates) << QSizeF(612, 792);
    QTest::newRow("Germany: A4") << QLocale(QLocale::German, QLocale::Germany) << QSizeF(595, 842);
    QTest::newRow("United Kingdom: A4") << QLocale(QLocale::English, QLocale::UnitedKingdom) << QSizeF(595, 842);
}

void SheetExportTest::paperFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QSizeF, paper);
    QLocale::setDefault(locale);
    const QString file = dir.filePath(QStringLiteral("paper.pdf"));
    SeededRandom random(1);
    QVERIFY(exportSheets(file, 1, sampleLook(), random, {}, nullptr));
    const QList<PdfPage> pages = Pdf::pages(file);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0].size.toSize(), paper.toSize());

    // The sheet fills the room inside the margins in one direction and is centred in the other.
    QRectF used;
    for (const PdfWord &word : pages[0].words)
        used |= word.box;
    const QRectF area = expectedSheetArea(pages[0].size);
    QVERIFY(area.contains(used));
    const qreal margin = 10 / 25.4 * 72;
    QVERIFY(qAbs(area.left() - margin) < 0.5 || qAbs(area.top() - margin) < 0.5);
    QVERIFY(qAbs(area.center().x() - paper.width() / 2) < 0.5 && qAbs(area.center().y() - paper.height() / 2) < 0.5);
}

void SheetExportTest::picturesAreStoredOnce()
{
    const QString file = dir.filePath(QStringLiteral("pictures.pdf"));
    SeededRandom random(3);
    QVERIFY(exportSheets(file, 5, sampleLook(), random, {}, nullptr));
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file});
    QVERIFY(images.waitForFinished(60000));
    // page num type width height ... object id: every page shows the same two picture objects.
    QSet<QString> objects;
    int shown = 0;
    const QStringList lines = QString::fromUtf8(images.readAllStandardOutput()).split(u'\n');
    for (const QString &line : lines) {
        const QStringList fields = line.simplified().split(u' ');
        if (fields.size() < 12 || fields[2] != QLatin1String("image"))
            continue;
        ++shown;
        objects.insert(fields[10] + u' ' + fields[11]);
    }
    QCOMPARE(shown, 5 * 5); // a backdrop and four centres per page
    QCOMPARE(objects.size(), 2);
}

void SheetExportTest::repeatedCardIsDealtAgain()
{
    RepeatingRandom random(11);
    UniqueCards cards(random);
    BingoSheet sheet;
    QVERIFY(cards.nextSheet(&sheet));

    SeededRandom plain(11);
    const BingoCard first = DealCard(plain);
    QCOMPARE(sheet.cards[0], first);
    QCOMPARE(DealCard(plain), sheet.cards[1]); // the repeat was dropped and the next deal taken
    QVERIFY(sheet.cards[1] != sheet.cards[0]);
}

void SheetExportTest::sourceThatOnlyRepeatsFailsInsteadOfHanging()
{
    const QString file = dir.filePath(QStringLiteral("stuck.pdf"));
    StuckRandom random;
    QString error;
    QVERIFY(!exportSheets(file, 1, sampleLook(), random, {}, &error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(file)), qPrintable(error));
    QVERIFY(filesIn(dir.path()).isEmpty());
}

void SheetExportTest::cancelLeavesNoFileAndKeepsTheOldOne()
{
    const QString file = dir.filePath(QStringLiteral("earlier.pdf"));
    {
        QFile earlier(file);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier export");
    }
    SeededRandom random(5);
    QString error;
    QVERIFY(!exportSheets(file, 10, sampleLook(), random, [](int done) { return done < 2; }, &error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(file)) && error.contains(QLatin1String("cancelled")),
             qPrintable(error));
    QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("earlier.pdf")});
    QFile earlier(file);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("earlier export"));
}

void SheetExportTest::fullDiskLeavesNoFile_data()
{
    // Where the disk fills up: bytes into the file, or (below 0) short of its whole size.
    QTest::addColumn<qint64>("room");
    QTest::newRow("in the first page's background picture") << qint64(20 * 1000);
    QTest::newRow("in the last kilobyte") << qint64(-1000);
    QTest::newRow("at the last byte") << qint64(-1);
}

void SheetExportTest::fullDiskLeavesNoFile()
{
    QFETCH(qint64, room);
    const QString file = dir.filePath(QStringLiteral("full.pdf"));
    QString error;
    if (room < 0) {
        SeededRandom random(5);
        QVERIFY(exportSheets(file, 3, sampleLook(), random, {}, &error));
        room += QFileInfo(file).size();
        QVERIFY(QFile::remove(file));
    }
    SeededRandom random(5);
    bool written = true;
    {
        // A file size limit fails writes the way a full disk does: first a short write, then an error.
        const FileSizeLimit limit{rlim_t(room)};
        QVERIFY(limit.active());
        written = exportSheets(file, 3, sampleLook(), random, {}, &error);
    }

    QVERIFY(!written);
    QVERIFY2(error.contains(QDir::toNativeSeparators(file)), qPrintable(error));
    QVERIFY(filesIn(dir.path()).isEmpty());
}

void SheetExportTest::unwritablePlaceLeavesNoFile_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::newRow("folder missing") << QStringLiteral("missing/sheets.pdf");
    QTest::newRow("folder is a file") << QStringLiteral("plain.txt/sheets.pdf");
    QTest::newRow("target is a folder") << QStringLiteral("folder");
}

void SheetExportTest::unwritablePlaceLeavesNoFile()
{
    QFETCH(QString, relativePath);
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder")));
    QFile plain(dir.filePath(QStringLiteral("plain.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    const QString file = dir.filePath(relativePath);
    SeededRandom random(5);
    QString error;
    QVERIFY(!exportSheets(file, 2, sampleLook(), random, {}, &error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(file)), qPrintable(error));
    QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("plain.txt")});
    QVERIFY(QDir(dir.filePath(QStringLiteral("folder"))).isEmpty());
    QDir(dir.filePath(QStringLiteral("folder"))).removeRecursively();
}

void SheetExportTest::longTitleIsCutToTheFieldsLimitAndFitsItsLabel()
{
    Module1.MyTitle1 = QStringLiteral("ST MARY'S CHURCH BINGO! NIGHT");
    Module1.Title1FSize = 40;
    Module1.Title1FB = QStringLiteral("True");
    const SheetLook look = ::lookFromSettings();
    QCOMPARE(look.title1.text, QStringLiteral("ST MARY'S CHURCH BINGO!"));

    const QString file = dir.filePath(QStringLiteral("long title.pdf"));
    SeededRandom random(3);
    QString error;
    QVERIFY2(exportSheets(file, 1, look, random, {}, &error), qPrintable(error));
    const QList<PdfPage> pages = Pdf::pages(file);
    QCOMPARE(pages.size(), 1);
    const QRectF area = expectedSheetArea(pages[0].size);
    const qreal scale = area.width() / Sheet::Width;
    const QRectF label(area.topLeft() + QPointF(Sheet::Title1Rect.topLeft()) * scale,
                       QSizeF(Sheet::Title1Rect.size()) * scale);
    QRectF title;
    QStringList words;
    for (const PdfWord &word : pages[0].words)
        if (label.contains(QPointF(label.center().x(), word.box.center().y())) && word.box.center().y() < label.bottom()) {
            title = title.united(word.box);
            words << word.text;
        }
    QCOMPARE(words.join(u' '), look.title1.text);
    QVERIFY2(title.left() >= label.left() && title.right() <= label.right(),
             qPrintable(QStringLiteral("title from %1 to %2 pt, label from %3 to %4 pt")
                            .arg(title.left()).arg(title.right()).arg(label.left()).arg(label.right())));
}

void SheetExportTest::lookFromSettings_data()
{
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("freeSpace");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("bold");
    QTest::addColumn<QString>("italic");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("hasBackdrop");
    QTest::addColumn<int>("expectedSize");
    QTest::addColumn<QColor>("expectedColour");

    QTest::newRow("defaults") << "Artistic" << "Cross" << 40 << "True" << "False" << "Black" << true << 40
                              << QColor(0, 0, 0);
    QTest::newRow("names in any case") << "water" << "toy" << 28 << "true" << "TRUE" << "gray" << true << 28
                                       << QColor(125, 125, 125);
    QTest::newRow("white title") << "Blue" << "Baby" << 36 << "False" << "False" << "White" << true << 36
                                 << QColor(255, 255, 255);
    QTest::newRow("unknown names and size") << "Marble" << "Custom" << 30 << "yes" << "" << "Purple" << false << 40
                                            << QColor(0, 0, 0);
    QTest::newRow("incomplete file") << "" << "" << 0 << "" << "" << "" << false << 40 << QColor(0, 0, 0);
}

void SheetExportTest::lookFromSettings()
{
    QFETCH(QString, background);
    QFETCH(QString, freeSpace);
    QFETCH(int, size);
    QFETCH(QString, bold);
    QFETCH(QString, italic);
    QFETCH(QString, colour);
    QFETCH(bool, hasBackdrop);
    QFETCH(int, expectedSize);
    QFETCH(QColor, expectedColour);

    Module1.Background = background;
    Module1.FreeSPicture = freeSpace;
    Module1.MyTitle1 = QStringLiteral("Top");
    Module1.MyTitle2 = QStringLiteral("Middle");
    Module1.Title1FSize = size;
    Module1.Title2FSize = 32;
    Module1.Title1FB = bold;
    Module1.Title1FI = italic;
    Module1.Title1C = colour;
    Module1.Title2C = QStringLiteral("Red");

    const SheetLook look = ::lookFromSettings();
    QCOMPARE(look.backdrop.isNull(), !hasBackdrop);
    if (hasBackdrop)
        QCOMPARE(look.backdrop.cacheKey(), Pictures::background(background).cacheKey());
    QCOMPARE(look.title1.text, QStringLiteral("Top"));
    QCOMPARE(look.title1.pixelSize, expectedSize);
    QCOMPARE(look.title1.bold, isTrueText(bold));
    QCOMPARE(look.title1.italic, isTrueText(italic));
    QCOMPARE(look.title1.color, expectedColour);
    QCOMPARE(look.title2.text, QStringLiteral("Middle"));
    QCOMPARE(look.title2.pixelSize, 32);
    QCOMPARE(look.title2.color, QColor(255, 0, 0));

    QCOMPARE(look.freeSpace.size(), QSize(45, 45));
    const QImage picture = Pictures::freeSpace(freeSpace);
    if (picture.isNull()) {
        QCOMPARE(look.freeSpace.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(look.freeSpace.pixelColor(44, 44), QColor(Qt::white));
    } else {
        // The whole picture squeezed into the square: its middle lands in the middle.
        const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        const QColor shown = look.freeSpace.pixelColor(22, 22);
        QVERIFY(qAbs(middle.red() - shown.red()) + qAbs(middle.green() - shown.green())
                    + qAbs(middle.blue() - shown.blue()) < 60);
    }
}

void SheetExportTest::menuExportWritesTheChosenFile()
{
    Module1.MyTitle1 = QStringLiteral("Church Hall");
    Module1.MyTitle2 = QStringLiteral("Evening");
    FakeOutside answers;
    answers.integerAnswer = 3;
    answers.saveFileAnswer = dir.filePath(QStringLiteral("evening"));
    exportFromMenu(nullptr);

    const QString file = dir.filePath(QStringLiteral("evening.pdf"));
    QCOMPARE(answers.calls, QStringList({QStringLiteral("integer"), QStringLiteral("save-file"), QStringLiteral("message")}));
    QVERIFY2(answers.messages[0].contains(QDir::toNativeSeparators(file)), qPrintable(answers.messages[0]));
    QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("evening.pdf")});
    const QList<PdfPage> pages = Pdf::pages(file);
    QCOMPARE(pages.size(), 3);
    QCOMPARE(textWithin(sheetWords(pages[2]), Sheet::Title1Rect), QStringLiteral("Church Hall"));
}

void SheetExportTest::menuExportStopsWhenCancelled_data()
{
    QTest::addColumn<bool>("countGiven");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("count cancelled") << false << QStringList{QStringLiteral("integer")};
    QTest::newRow("file cancelled") << true << QStringList{QStringLiteral("integer"), QStringLiteral("save-file")};
}

void SheetExportTest::menuExportStopsWhenCancelled()
{
    QFETCH(bool, countGiven);
    QFETCH(QStringList, calls);
    FakeOutside answers;
    answers.integerConfirmed = countGiven;
    answers.integerAnswer = 2;
    exportFromMenu(nullptr);
    QCOMPARE(answers.calls, calls);
    QVERIFY(filesIn(dir.path()).isEmpty());
}

void SheetExportTest::menuExportDoesNotReplaceAFileItWasNotAskedAbout()
{
    const QString existing = dir.filePath(QStringLiteral("kept.pdf"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();

    FakeOutside answers;
    answers.integerAnswer = 1;
    answers.saveFileAnswer = dir.filePath(QStringLiteral("kept"));
    exportFromMenu(nullptr);
    QCOMPARE(answers.messages.size(), 1);
    QVERIFY2(answers.messages[0].contains(QDir::toNativeSeparators(existing)), qPrintable(answers.messages[0]));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("kept"));
}

void SheetExportTest::menuExportOnAFullDiskLeavesNoFile()
{
    // A first export tells the size, so that the disk fills up as the end of the file is written.
    FakeOutside answers;
    answers.integerAnswer = 1;
    answers.saveFileAnswer = dir.filePath(QStringLiteral("measure.pdf"));
    exportFromMenu(nullptr);
    const qint64 size = QFileInfo(answers.saveFileAnswer).size();
    QVERIFY(size > 1000);
    QVERIFY(QFile::remove(answers.saveFileAnswer));
    answers.messages.clear();
    answers.saveFileAnswer = dir.filePath(QStringLiteral("full.pdf"));
    {
        const FileSizeLimit limit(rlim_t(size - 300)); // far less than a dealt sheet's numbers can change it
        exportFromMenu(nullptr);
    }

    QCOMPARE(answers.messages.size(), 1);
    QVERIFY2(answers.messages[0].startsWith(QStringLiteral("The sheets could not be written to \"%1\"")
                                                .arg(QDir::toNativeSeparators(answers.saveFileAnswer))),
             qPrintable(answers.messages[0]));
    QVERIFY(filesIn(dir.path()).isEmpty());
}

QTEST_MAIN(SheetExportTest)
#include "export_pdf.moc"
