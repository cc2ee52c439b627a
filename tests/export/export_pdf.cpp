/*
 * Exports bingo sheets to PDF, both through exportSheets directly and through the Export menu,
 * then reads the files back with the Pdf helpers to check what each page carries and where it
 * stands. sheetWords moves every word from PDF points into the sheet's own pixel coordinates,
 * using expectedSheetArea for where the sheet lands on the paper. Sheet's cell and title
 * rectangles can then be matched against those words to read cards, titles and small print. init
 * gives each test a fresh TestEnvironment and a German default locale, and cleanup empties the
 * shared temporary folder. Cancelled, full-disk and unwritable exports are checked to leave no
 * file behind and to name the file in their message.
 */
#include "SheetArea.h"

#include "cards/CheckCode.h"
#include "cards/GameCode.h"
#include "cards/GameDealer.h"
#include "export/ExportMenu.h"
#include "export/SheetExport.h"
#include "game/GameLibrary.h"
#include "settings/Module1.h"
#include "sheet/Pictures.h"
#include "sheet/SheetGeometry.h"
#include "support/FakeOutside.h"
#include "support/FileSizeLimit.h"
#include "support/Patience.h"
#include "support/Pdf.h"
#include "support/PermissionsEnforced.h"
#include "support/TestEnvironment.h"
#include "text/SettingText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// A look with both titles, a backdrop and a free-space picture, so pages carry styled text and
// pictures.
SheetLook sampleLook()
{
    SheetLook look;
    look.backdrop = Pictures::background(QStringLiteral("Water"));
    look.title1.text = QStringLiteral("Friday Bingo");
    look.title2.text = QStringLiteral("Second Half");
    look.title2.italic = true;
    look.title2.color = QColor(255, 0, 0);
    // The free-space picture is 45 by 45 pixels, the same size lookFromSettings produces.
    look.freeSpace = Pictures::freeSpace(QStringLiteral("Toy")).scaled(45, 45);
    return look;
}

// A word of a page in sheet coordinates (the sheet's 575 x 748 pixels).
struct SheetWord {
    QString text;
    // The centre of the word's box, measured in sheet pixels rather than points.
    QPointF centre;
};

QList<SheetWord> sheetWords(const PdfPage &page)
{
    // The area is where the sheet lands on the page, in points, and the scale is the number of
    // points per sheet pixel.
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
    // A word belongs to the box when its centre does, so a word that overhangs an edge still
    // counts; words keep the order in which the page lists them.
    for (const SheetWord &word : words)
        if (box.contains(word.centre.toPoint()))
            inside << word.text;
    return inside.join(u' ');
}

// The numbers standing in the cells of each card, and how many numbers stood anywhere on the page.
std::array<BingoCard, 4> cardsOnPage(const QList<SheetWord> &words, int *numbers)
{
    // The cards start zeroed, so a cell where no number stands, such as the free space, reads 0.
    std::array<BingoCard, 4> cards{};
    *numbers = 0;
    for (const SheetWord &word : words) {
        bool isNumber = false;
        const int value = word.text.toInt(&isNumber);
        if (!isNumber)
            continue;
        // Every number on the page is counted, including those in no cell, such as the sheet's own
        // number.
        ++*numbers;
        for (int card = 0; card < 4; ++card)
            for (int row = 0; row < 5; ++row)
                for (int column = 0; column < 5; ++column)
                    if (Sheet::cellRect(card, row, column).contains(word.centre.toPoint()))
                        cards[card].cells[column][row] = value;
    }
    return cards;
}

// The middle title's line of text: the top cards' numbers stand in the strip of its box above it.
constexpr QRect Title2Line = Sheet::Title2Rect.adjusted(0, 8, 0, 0);

// The words of a page that do not stand inside a cell or a title's box: the small print.
QList<SheetWord> wordsOutsideCellsAndTitles(const QList<SheetWord> &words)
{
    QList<SheetWord> outside;
    for (const SheetWord &word : words) {
        // The whole of the first title's box counts, but only the line of the second title's box
        // does, so card numbers in the strip above that line count as small print.
        bool inside = Sheet::Title1Rect.contains(word.centre.toPoint()) || Title2Line.contains(word.centre.toPoint());
        for (int card = 0; card < 4; ++card)
            for (int row = 0; row < 5; ++row)
                for (int column = 0; column < 5; ++column)
                    inside = inside || Sheet::cellRect(card, row, column).contains(word.centre.toPoint());
        if (!inside)
            outside << word;
    }
    return outside;
}

const QString Code = QStringLiteral("ABC234");

QStringList filesIn(const QString &folder)
{
    // Hidden files are listed too, so a hidden temporary file left behind by a failed export would
    // be noticed.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Everything in `folder` with its kind, links not followed: "name: link", "name: folder", "name: file" or
// "name: other" (a FIFO, a device).
QStringList entriesIn(const QString &folder)
{
    QStringList entries;
    for (const QFileInfo &entry :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        // isSymLink is asked first, because isDir and isFile follow a link to its target; a link
        // to a file therefore reads as "link".
        const char *kind = entry.isSymLink() ? "link" : entry.isDir() ? "folder" : entry.isFile() ? "file" : "other";
        entries << entry.fileName() + QStringLiteral(": ") + QLatin1String(kind);
    }
    return entries;
}

} // namespace

// Tests exportSheets against real PDF output, lookFromSettings against the settings in Module1,
// and the Export menu path with a FakeOutside giving the answers.
class ExportPdfTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pagesCarryTitlesFooterAndTheGamesCards();
    void pagesCarryTheGameAndCardNumbersCoveringNothing_data();
    void pagesCarryTheGameAndCardNumbersCoveringNothing();
    void paperFollowsTheLocale_data();
    void paperFollowsTheLocale();
    void picturesAreStoredOnce();
    void cancelLeavesNoFileAndKeepsTheOldOne();
    void fullDiskLeavesNoFile_data();
    void fullDiskLeavesNoFile();
    void unwritablePlaceLeavesNoFile_data();
    void unwritablePlaceLeavesNoFile();
    void messageShowsTheNameAsPlainText_data();
    void messageShowsTheNameAsPlainText();

    void longTitleIsCutToTheFieldsLimitAndFitsItsLabel();
    void lookFromSettings_data();
    void lookFromSettings();

    void menuExportWritesTheChosenFile();
    void menuExportStopsWhenCancelled_data();
    void menuExportStopsWhenCancelled();
    void menuExportDoesNotReplaceAFileItWasNotAskedAbout();
    void menuExportOnAFullDiskLeavesNoFile();
    void menuExportWithoutItsGameSaidSo();

private:
    // One temporary folder serves every test; cleanup removes its files after each one.
    QTemporaryDir dir;
    // A fresh environment is made in init and released in cleanup.
    std::unique_ptr<TestEnvironment> environment;
};

void ExportPdfTest::initTestCase()
{
    QVERIFY(dir.isValid());
    Pictures::setResourceFolder(qEnvironmentVariable("QUILLBROOK_TEST_RESOURCES"));
    // Without this picture the backdrop checks below would prove nothing.
    QVERIFY(!Pictures::background(QStringLiteral("Water")).isNull());
}

void ExportPdfTest::init()
{
    environment = std::make_unique<TestEnvironment>();
    // A German default locale means A4 paper unless a test sets another locale, as
    // paperFollowsTheLocale does.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void ExportPdfTest::cleanup()
{
    environment.reset();
    // Only files are removed, so unwritablePlaceLeavesNoFile removes its own folder itself.
    for (const QString &name : filesIn(dir.path()))
        QFile::remove(dir.filePath(name));
}

void ExportPdfTest::pagesCarryTitlesFooterAndTheGamesCards()
{
    const QString file = dir.filePath(QStringLiteral("three.pdf"));
    QList<int> progress;
    QString error;
    // The range starts at sheet 4 and holds three sheets; the callback returns true each time, so
    // the export runs to its end.
    QVERIFY2(exportSheets(
                 file, {Code, 4, 3}, sampleLook(),
                 [&](int done) {
                     progress << done;
                     return true;
                 },
                 &error),
             qPrintable(error));
    // Progress is reported once per page, with the number of pages done so far.
    QCOMPARE(progress, QList<int>({1, 2, 3}));

    const QList<PdfPage> pages = Pdf::pages(file);
    QCOMPARE(pages.size(), 3);
    QSet<QString> seen;
    for (int page = 0; page < 3; ++page) {
        const QList<SheetWord> words = sheetWords(pages[page]);
        QCOMPARE(textWithin(words, Sheet::Title1Rect), QStringLiteral("Friday Bingo"));
        QCOMPARE(textWithin(words, Title2Line), QStringLiteral("Second Half"));
        QCOMPARE(textWithin(words, QRect(100, 722, 300, 26)), QStringLiteral("https://www.quillbrook.example"));
        // Each of these two strips holds the column letters of two cards standing side by side.
        QCOMPARE(textWithin(words, QRect(0, 62, 575, 36)), QStringLiteral("B I N G O B I N G O"));
        QCOMPARE(textWithin(words, QRect(0, 416, 575, 34)), QStringLiteral("B I N G O B I N G O"));

        int numbers = 0;
        const std::array<BingoCard, 4> cards = cardsOnPage(words, &numbers);
        // 97 numbers: 24 in each card, because the free cell holds none, and one more for the
        // sheet's own number.
        QCOMPARE(numbers, 4 * 24 + 1); // and the sheet's own number
        // Sheets 4 to 6 of the game, however the export reaches them.
        const BingoSheet dealt = gameSheet(Code, 4 + page);
        for (int card = 0; card < 4; ++card) {
            for (int column = 0; column < 5; ++column)
                for (int row = 0; row < 5; ++row) {
                    const int number = cards[card].cells[column][row];
                    // The free cell reads 0 because cardsOnPage starts zeroed and no number stands
                    // there.
                    if (column == FreeColumn && row == FreeRow)
                        QCOMPARE(number, 0);
                    else
                        QVERIFY2(number >= lowestNumber(column) && number <= highestNumber(column),
                                 qPrintable(QStringLiteral("%1 in column %2").arg(number).arg(column)));
                }
            // Both cards must also match the dealt card cell for cell.
            QCOMPARE(cards[card], dealt.cards[card]);
            // Each card's raw bytes, in hex, form its key, so two equal cards would give the same
            // key.
            const QByteArray key(reinterpret_cast<const char *>(&cards[card]), sizeof(BingoCard));
            seen.insert(QString::fromLatin1(key.toHex()));
        }
    }
    // Twelve distinct keys mean that no card repeats anywhere across the three pages.
    QCOMPARE(seen.size(), 12);
}

void ExportPdfTest::pagesCarryTheGameAndCardNumbersCoveringNothing_data()
{
    QTest::addColumn<QByteArray>("secret");
    QTest::newRow("a game made before check codes") << QByteArray();
    // One row has no secret and so no check codes; the other has a 32-byte secret.
    QTest::newRow("with check codes") << QByteArray(32, 'k');
}

void ExportPdfTest::pagesCarryTheGameAndCardNumbersCoveringNothing()
{
    QFETCH(QByteArray, secret);
    const QString file = dir.filePath(QStringLiteral("last.pdf"));
    QString error;
    // Sheets 9999 and 10000, so the sheet numbers go from four digits to five.
    SheetRange sheets(Code, 9999, 2);
    sheets.secret = secret;
    QVERIFY2(exportSheets(file, sheets, sampleLook(), {}, &error), qPrintable(error));
    const QList<PdfPage> pages = Pdf::pages(file);
    QCOMPARE(pages.size(), 2);
    // Check codes are collected from both pages, but only the second page's words are tested for
    // overlap below.
    QSet<QString> codeWords; // the check codes and the dots before them
    for (int page = 0; page < 2; ++page) {
        const int sheet = 9999 + page;
        const QList<SheetWord> words = sheetWords(pages[page]);
        QStringList smallPrint;
        // The column letters stand outside the cells, so they are dropped here to leave only the
        // small print.
        for (const SheetWord &word : wordsOutsideCellsAndTitles(words))
            if (word.text != u"B" && word.text != u"I" && word.text != u"N" && word.text != u"G" && word.text != u"O")
                smallPrint << word.text;
        QStringList printed; // each card's number as printed
        for (int card = 1; card <= 4; ++card) {
            printed << printedCardNumber(secret, {sheet, card});
            // With no secret, no check codes are expected, so nothing is collected.
            if (!secret.isEmpty())
                codeWords += QSet<QString>{QStringLiteral("\u00b7"), checkCode(secret, {sheet, card})};
        }
        const QString number = QString::number(sheet);
        // The small print must hold exactly these words, in the order the page lists them.
        QCOMPARE(smallPrint.join(u' '),
                 QStringList({printed[0], printed[1], printed[2], "https://www.quillbrook.example", printed[3], "Game",
                              Code, QStringLiteral("\u00b7"), "Sheet", number})
                     .join(u' '));
        // Each card's number just below its outer bottom corner, its code beside it.
        for (int card = 0; card < 4; ++card) {
            // The corner is the bottom-row cell on the card's outer side: column 0 for cards on
            // side 0, column 4 for the others.
            const QRect corner = Sheet::cellRect(card, 4, Sheet::cardSide(card) == 0 ? 0 : 4);
            // A strip 120 pixels wide just below that cell, flush with its outer edge; on the
            // right it is 121 wide because a QRect's right() is its last pixel, so the strip ends
            // exactly at corner.right().
            const QRect line = Sheet::cardSide(card) == 0 ? QRect(corner.left(), corner.bottom() + 1, 120, 12)
                                                          : QRect(corner.right() - 120, corner.bottom() + 1, 121, 12);
            QCOMPARE(textWithin(words, line), printed[card]);
        }
        // The game line stands at the bottom right of the sheet.
        QCOMPARE(textWithin(words, QRect(400, 736, 175, 12)),
                 QStringLiteral("Game %1 \u00b7 Sheet %2").arg(Code).arg(sheet));
    }
    // Nothing it adds overlaps anything else on the page. A title's box reaches well above its capitals,
    // by about a quarter of its height: the top cards' numbers may stand there.
    const QList<PdfWord> &all = pages[1].words;
    // The second title is the one whose box the top cards' numbers may reach into.
    const QStringList title{QStringLiteral("Second"), QStringLiteral("Half")};
    for (const PdfWord &word : all) {
        // Only the words the export adds are checked: card numbers (which contain a hyphen),
        // "Game", the code, "Sheet", and check codes with their dots.
        if (!word.text.contains(u'-') && word.text != u"Game" && word.text != Code && word.text != u"Sheet"
            && !codeWords.contains(word.text))
            continue;
        for (const PdfWord &other : all) {
            // Touching a title word is allowed only when the added word ends above the top quarter
            // of the title's box.
            if (title.contains(other.text) && word.box.intersects(other.box))
                QVERIFY2(word.box.bottom() < other.box.top() + other.box.height() / 4, qPrintable(word.text));
            else if (&other != &word)
                QVERIFY2(!word.box.intersects(other.box), qPrintable(word.text + u'/' + other.text));
        }
        for (int card = 0; card < 4; ++card)
            for (int row = 0; row < 5; ++row)
                for (int column = 0; column < 5; ++column) {
                    const QRectF area = expectedSheetArea(pages[1].size);
                    const qreal scale = area.width() / Sheet::Width;
                    // The cell is taken from sheet pixels into points, the reverse of what
                    // sheetWords does.
                    const QRectF cell(area.topLeft() + QPointF(Sheet::cellRect(card, row, column).topLeft()) * scale,
                                      QSizeF(Sheet::cellRect(card, row, column).size()) * scale);
                    // No added word may touch any cell of any card.
                    QVERIFY2(!word.box.intersects(cell), qPrintable(word.text));
                }
    }
}

void ExportPdfTest::paperFollowsTheLocale_data()
{
    // clang-format off
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QSizeF>("paper");
    // Sizes are in points: Letter is 8.5 by 11 inches, A4 is 595 by 842.
    QTest::newRow("United States: Letter") << QLocale(QLocale::English, QLocale::UnitedStates) << QSizeF(612, 792);
    QTest::newRow("Germany: A4") << QLocale(QLocale::German, QLocale::Germany) << QSizeF(595, 842);
    QTest::newRow("United Kingdom: A4") << QLocale(QLocale::English, QLocale::UnitedKingdom) << QSizeF(595, 842);
    // clang-format on
}

void ExportPdfTest::paperFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QSizeF, paper);
    QLocale::setDefault(locale);
    const QString file = dir.filePath(QStringLiteral("paper.pdf"));
    QVERIFY(exportSheets(file, {Code, 1, 1}, sampleLook(), {}, nullptr));
    const QList<PdfPage> pages = Pdf::pages(file);
    QCOMPARE(pages.size(), 1);
    // Sizes are rounded to whole points before comparing.
    QCOMPARE(pages[0].size.toSize(), paper.toSize());

    // The sheet fills the room inside the margins in one direction and is centred in the other.
    QRectF used;
    // The union of the word boxes covers the text only; pictures are not included.
    for (const PdfWord &word : pages[0].words)
        used |= word.box;
    const QRectF area = expectedSheetArea(pages[0].size);
    QVERIFY(area.contains(used));
    // 10 mm in points: 10 / 25.4 × 72 ≈ 28.35.
    const qreal margin = 10 / 25.4 * 72;
    // The sheet meets the margin on the left or at the top, depending on which direction limits
    // it.
    QVERIFY(qAbs(area.left() - margin) < 0.5 || qAbs(area.top() - margin) < 0.5);
    // Centred to within half a point in both directions.
    QVERIFY(qAbs(area.center().x() - paper.width() / 2) < 0.5 && qAbs(area.center().y() - paper.height() / 2) < 0.5);
}

void ExportPdfTest::picturesAreStoredOnce()
{
    const QString file = dir.filePath(QStringLiteral("pictures.pdf"));
    QVERIFY(exportSheets(file, {Code, 1, 5}, sampleLook(), {}, nullptr));
    QProcess images;
    // The pdfimages tool lists every image each page shows, one line per image.
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file});
    QVERIFY(images.waitForFinished(ProcessBound));
    // page num type width height ... object id: every page shows the same two picture objects.
    QSet<QString> objects;
    int shown = 0;
    const QStringList lines = QString::fromUtf8(images.readAllStandardOutput()).split(u'\n');
    for (const QString &line : lines) {
        const QStringList fields = line.simplified().split(u' ');
        // Lines with fewer than twelve fields, or whose third field is not "image", are skipped,
        // such as the header and the separator line.
        if (fields.size() < 12 || fields[2] != QLatin1String("image"))
            continue;
        ++shown;
        // Fields 10 and 11 together name the image's object, so repeated use of one image gives
        // one key.
        objects.insert(fields[10] + u' ' + fields[11]);
    }
    // 25 = 5 pages × (1 backdrop + 4 free-space pictures).
    QCOMPARE(shown, 5 * 5); // a backdrop and four centres per page
    // Only two image objects exist, so each picture is stored once and shown on every page.
    QCOMPARE(objects.size(), 2);
}

void ExportPdfTest::cancelLeavesNoFileAndKeepsTheOldOne()
{
    const QString file = dir.filePath(QStringLiteral("earlier.pdf"));
    {
        QFile earlier(file);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier export");
    }
    QString error;
    // The callback returns false once two pages are done, so the export stops partway through ten
    // sheets.
    QVERIFY(!exportSheets(
        file, {Code, 1, 10}, sampleLook(), [](int done) { return done < 2; }, &error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(file)) && error.contains(QLatin1String("cancelled")),
             qPrintable(error));
    // Only the earlier file remains; no partial or temporary file is left beside it.
    QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("earlier.pdf")});
    QFile earlier(file);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    // The earlier contents are untouched by the cancelled export.
    QCOMPARE(earlier.readAll(), QByteArray("earlier export"));
}

void ExportPdfTest::fullDiskLeavesNoFile_data()
{
    // clang-format off
    // Where the disk fills up: bytes into the file, or (below 0) short of its whole size.
    QTest::addColumn<qint64>("room");
    QTest::newRow("in the first page's background picture") << qint64(20 * 1000);
    // Negative rooms are counted back from the size of a complete export, which the test measures
    // first.
    QTest::newRow("in the last kilobyte") << qint64(-1000);
    QTest::newRow("at the last byte") << qint64(-1);
    // clang-format on
}

void ExportPdfTest::fullDiskLeavesNoFile()
{
    QFETCH(qint64, room);
    const QString file = dir.filePath(QStringLiteral("full.pdf"));
    QString error;
    // The full export is written once and its size read; with room -1 and a 150000-byte file, the
    // limit becomes 149999, one byte short.
    if (room < 0) {
        QVERIFY(exportSheets(file, {Code, 1, 3}, sampleLook(), {}, &error));
        room += QFileInfo(file).size();
        QVERIFY(QFile::remove(file));
    }
    bool written = true;
    {
        // A file size limit fails writes the way a full disk does: first a short write, then an error.
        const FileSizeLimit limit{rlim_t(room)};
        QVERIFY(limit.active());
        // The limit's block ends right after the export, so the checks below run without it.
        written = exportSheets(file, {Code, 1, 3}, sampleLook(), {}, &error);
    }

    QVERIFY(!written);
    QVERIFY2(error.contains(QDir::toNativeSeparators(file)), qPrintable(error));
    QVERIFY2(error.endsWith(QLatin1String("Is the disk full?")), qPrintable(error));
    // Nothing is left in the folder, not even the part already written.
    QVERIFY(filesIn(dir.path()).isEmpty());
}

void ExportPdfTest::unwritablePlaceLeavesNoFile_data()
{
    // clang-format off
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QString>("told"); // how the message ends; empty: in the system's words
    QTest::newRow("folder missing") << "missing/sheets.pdf"
                                    << "No such file or directory.";
    // This row has no fixed ending, because the message ends in the system's own words.
    QTest::newRow("folder is a file") << "plain.txt/sheets.pdf" << QString();
    QTest::newRow("target is a folder") << "folder"
                                        << "it is not a regular file.";
    QTest::newRow("target is a FIFO") << "fifo.pdf"
                                      << "it is not a regular file.";
    QTest::newRow("target is a device") << "device.pdf"
                                        << "it is not a regular file.";
    QTest::newRow("target is a link to a file") << "link.pdf"
                                                << "it is a link.";
    // clang-format on
}

void ExportPdfTest::unwritablePlaceLeavesNoFile()
{
    QFETCH(QString, relativePath);
    QFETCH(QString, told);
    // The folder and the empty plain file are made for every row, whichever path that row uses.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder")));
    QFile plain(dir.filePath(QStringLiteral("plain.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString file = dir.filePath(relativePath);
    const QByteArray name = QFile::encodeName(file);
    if (relativePath == QLatin1String("fifo.pdf"))
        QCOMPARE(mkfifo(name.constData(), 0600), 0);
    // Making a device node needs privileges, so the row is skipped when mknod fails.
    if (relativePath == QLatin1String("device.pdf") && mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        QSKIP("a device node needs root");
    if (relativePath == QLatin1String("link.pdf"))
        QVERIFY(QFile::link(plain.fileName(), file));
    // A snapshot of every entry together with its kind, so replacing a link or a FIFO with a file
    // would show as a change.
    const QStringList before = entriesIn(dir.path());

    QString error;
    QVERIFY(!exportSheets(file, {Code, 1, 2}, sampleLook(), {}, &error));
    QVERIFY2(error.startsWith(
                 QStringLiteral("The sheets could not be written to \"%1\": ").arg(QDir::toNativeSeparators(file))),
             qPrintable(error));
    // QString::endsWith of an empty string is true, so the row with the system's words checks only
    // the start of the message.
    QVERIFY2(error.endsWith(told), qPrintable(error));
    QCOMPARE(entriesIn(dir.path()), before);
    // The plain file is still empty, so nothing was written through the link.
    QCOMPARE(plain.size(), 0);
    QVERIFY(QDir(dir.filePath(QStringLiteral("folder"))).isEmpty());
    // The folder is removed here, because cleanup removes only files; QFile::remove clears a FIFO,
    // link or device node that cleanup's file listing would not catch.
    QDir(dir.filePath(QStringLiteral("folder"))).removeRecursively();
    QFile::remove(file);
}

void ExportPdfTest::messageShowsTheNameAsPlainText_data()
{
    // clang-format off
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QString>("shown");
    // The escape byte appears in the message as the four characters \x1b.
    QTest::newRow("clear-screen escape") << "missing\x1b[2J/sheets.pdf"
                                         << "missing\\x1b[2J/sheets.pdf";
    QTest::newRow("line break") << "missing\n/sheets.pdf"
                                << "missing\\n/sheets.pdf";
    // clang-format on
}

void ExportPdfTest::messageShowsTheNameAsPlainText()
{
    QFETCH(QString, relativePath);
    QFETCH(QString, shown);
    QString error;
    // The folder in the path does not exist, so the export fails and its message names the path.
    QVERIFY(!exportSheets(dir.filePath(relativePath), {Code, 1, 1}, sampleLook(), {}, &error));
    // The folder part is shown with native separators; the part with the control character is
    // shown escaped.
    QVERIFY2(error.contains(QStringLiteral("\"%1/%2\"").arg(QDir::toNativeSeparators(dir.path()), shown)),
             qPrintable(error));
    // No control character of any kind reaches the message.
    for (const QChar c : std::as_const(error))
        QVERIFY2(c.category() != QChar::Other_Control, qPrintable(error));
}

void ExportPdfTest::longTitleIsCutToTheFieldsLimitAndFitsItsLabel()
{
    // The setting is longer than the title field allows; the expected title is its first 23
    // characters, ending at "BINGO!".
    Module1.MyTitle1 = QStringLiteral("ST MARY'S CHURCH BINGO! NIGHT");
    // A 40-pixel bold title makes it as wide as this test can, to check that it still fits its
    // label.
    Module1.Title1FSize = 40;
    Module1.Title1FB = QStringLiteral("True");
    // The qualifier is needed because, inside this class, the unqualified name would mean the test
    // slot of the same name.
    const SheetLook look = ::lookFromSettings();
    QCOMPARE(look.title1.text, QStringLiteral("ST MARY'S CHURCH BINGO!"));

    const QString file = dir.filePath(QStringLiteral("long title.pdf"));
    QString error;
    QVERIFY2(exportSheets(file, {Code, 1, 1}, look, {}, &error), qPrintable(error));
    const QList<PdfPage> pages = Pdf::pages(file);
    QCOMPARE(pages.size(), 1);
    const QRectF area = expectedSheetArea(pages[0].size);
    const qreal scale = area.width() / Sheet::Width;
    // The first title's box, taken from sheet pixels into points.
    const QRectF label(area.topLeft() + QPointF(Sheet::Title1Rect.topLeft()) * scale,
                       QSizeF(Sheet::Title1Rect.size()) * scale);
    QRectF title;
    QStringList words;
    for (const PdfWord &word : pages[0].words)
        if (label.contains(QPointF(label.center().x(), word.box.center().y()))
            && word.box.center().y() < label.bottom()) {
            title = title.united(word.box);
            words << word.text;
        }
    QCOMPARE(words.join(u' '), look.title1.text);
    // The title's words must lie within the label's left and right edges.
    QVERIFY2(title.left() >= label.left() && title.right() <= label.right(),
             qPrintable(QStringLiteral("title from %1 to %2 pt, label from %3 to %4 pt")
                            .arg(title.left())
                            .arg(title.right())
                            .arg(label.left())
                            .arg(label.right())));
}

void ExportPdfTest::lookFromSettings_data()
{
    // clang-format off
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("freeSpace");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("bold");
    QTest::addColumn<QString>("italic");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("hasBackdrop");
    QTest::addColumn<int>("expectedSize");
    QTest::addColumn<QColor>("expectedColour");

    // Typical settings, which are taken over unchanged.
    QTest::newRow("defaults") << "Artistic"
                              << "Cross" << 40 << "True"
                              << "False"
                              << "Black" << true << 40 << QColor(0, 0, 0);
    // Names and true/false words in any case still match.
    QTest::newRow("names in any case") << "water"
                                       << "toy" << 28 << "true"
                                       << "TRUE"
                                       << "gray" << true << 28 << QColor(125, 125, 125);
    QTest::newRow("white title") << "Blue"
                                 << "Baby" << 36 << "False"
                                 << "False"
                                 << "White" << true << 36 << QColor(255, 255, 255);
    // Unknown names give no backdrop and black text, and a size of 30 becomes 40.
    QTest::newRow("unknown names and size") << "Marble"
                                            << "Custom" << 30 << "yes"
                                            << ""
                                            << "Purple" << false << 40 << QColor(0, 0, 0);
    // Empty settings and a size of 0 give the same results as unknown ones.
    QTest::newRow("incomplete file") << ""
                                     << "" << 0 << ""
                                     << ""
                                     << "" << false << 40 << QColor(0, 0, 0);
    // clang-format on
}

void ExportPdfTest::lookFromSettings()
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

    // The free-space square is 45 by 45 pixels in every row, whether or not the picture was found.
    QCOMPARE(look.freeSpace.size(), QSize(45, 45));
    const QImage picture = Pictures::freeSpace(freeSpace);
    if (picture.isNull()) {
        // A picture that is not found leaves a white square, checked here at two opposite corners.
        QCOMPARE(look.freeSpace.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(look.freeSpace.pixelColor(44, 44), QColor(Qt::white));
    } else {
        // The whole picture squeezed into the square: its middle lands in the middle.
        const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        const QColor shown = look.freeSpace.pixelColor(22, 22);
        // A sum of channel differences below 60 allows for the colour blending that scaling
        // brings.
        QVERIFY(qAbs(middle.red() - shown.red()) + qAbs(middle.green() - shown.green())
                    + qAbs(middle.blue() - shown.blue())
                < 60);
    }
}

void ExportPdfTest::menuExportWritesTheChosenFile()
{
    Module1.MyTitle1 = QStringLiteral("Church Hall");
    Module1.MyTitle2 = QStringLiteral("Evening");
    FakeOutside answers;
    answers.gameStartAnswers = {SheetRange(Code, 41, 3)};
    // The answer has no extension, and the file written is evening.pdf.
    answers.saveFileAnswer = dir.filePath(QStringLiteral("evening"));
    exportFromMenu(nullptr);

    const QString file = dir.filePath(QStringLiteral("evening.pdf"));
    // After the start question and the file question, success is told in one message.
    QCOMPARE(answers.calls, QStringList({"game-start", "save-file", "message"}));
    // A new game's code is proposed.
    const QString proposed = answers.gameStartProposals[0].code;
    QString why;
    // The proposed code reads back as itself, so it is a well-formed game code.
    QCOMPARE(readGameCode(proposed, &why), proposed);
    QCOMPARE(answers.messages[0],
             QStringLiteral("Game ABC234: sheets 41 to 43 written to \"%1\".").arg(QDir::toNativeSeparators(file)));
    QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("evening.pdf")});
    const QList<PdfPage> pages = Pdf::pages(file);
    QCOMPARE(pages.size(), 3);
    const QList<SheetWord> words = sheetWords(pages[2]);
    QCOMPARE(textWithin(words, Sheet::Title1Rect), QStringLiteral("Church Hall"));
    QCOMPARE(textWithin(words, QRect(400, 736, 175, 12)), QStringLiteral("Game ABC234 \u00b7 Sheet 43"));
    int numbers = 0;
    // The fourth card on the last page, sheet 43, matches the dealt one.
    QCOMPARE(cardsOnPage(words, &numbers)[3], gameSheet(Code, 43).cards[3]);
    // The saved game records sheets 41 to 43 as made.
    QCOMPARE(savedGame(Code).game.made.text(), QStringLiteral("41-43"));
    // Each card carries the check code of the secret its game's file keeps.
    const QByteArray secret = savedGame(Code).game.secret;
    QCOMPARE(secret.size(), GameSecretBytes);
    // This strip, at the sheet's left edge below a bottom card, carries card 3's printed number
    // with the code from the saved secret.
    QCOMPARE(textWithin(words, QRect(10, 711, 120, 12)), printedCardNumber(secret, {43, 3}));
}

void ExportPdfTest::menuExportStopsWhenCancelled_data()
{
    QTest::addColumn<QList<SheetRange>>("started");
    QTest::addColumn<QStringList>("calls");
    // With no answer given, the start question is cancelled.
    QTest::newRow("start cancelled") << QList<SheetRange>{} << QStringList{"game-start"};
    // The start question is answered but no file is given, so the file question is where the
    // export stops.
    QTest::newRow("file cancelled") << QList<SheetRange>{SheetRange(Code, 1, 2)}
                                    << QStringList{"game-start", "save-file"};
}

void ExportPdfTest::menuExportStopsWhenCancelled()
{
    QFETCH(QList<SheetRange>, started);
    QFETCH(QStringList, calls);
    FakeOutside answers;
    answers.gameStartAnswers = started;
    exportFromMenu(nullptr);
    QCOMPARE(answers.calls, calls);
    QVERIFY(filesIn(dir.path()).isEmpty());
    // Stopping at either question saves no game.
    QCOMPARE(savedGame(Code).state, GameLoad::NoGame);
}

void ExportPdfTest::menuExportDoesNotReplaceAFileItWasNotAskedAbout()
{
    const QString existing = dir.filePath(QStringLiteral("kept.pdf"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();

    FakeOutside answers;
    answers.gameStartAnswers = {SheetRange(Code, 1, 1)};
    // The answer has no extension, so the file written would be kept.pdf, which the save question
    // was never asked about.
    answers.saveFileAnswer = dir.filePath(QStringLiteral("kept"));
    exportFromMenu(nullptr);
    // A single message tells of the failure and names the existing file.
    QCOMPARE(answers.messages.size(), 1);
    QVERIFY2(answers.messages[0].contains(QDir::toNativeSeparators(existing)), qPrintable(answers.messages[0]));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The existing file keeps its contents.
    QCOMPARE(file.readAll(), QByteArray("kept"));
}

void ExportPdfTest::menuExportOnAFullDiskLeavesNoFile()
{
    // A first export tells the size, so that the disk fills up as the end of the file is written.
    FakeOutside answers;
    // Two answers, one for the measuring export and one for the export under the limit.
    answers.gameStartAnswers = {SheetRange(Code, 1, 1), SheetRange(Code, 1, 1)};
    answers.saveFileAnswer = dir.filePath(QStringLiteral("measure.pdf"));
    exportFromMenu(nullptr);
    const qint64 size = QFileInfo(answers.saveFileAnswer).size();
    // More than 1000 bytes, so the limit of size - 300 stays well inside the file.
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
    // Neither file remains, since the measured one was removed and the limited one was not kept.
    QVERIFY(filesIn(dir.path()).isEmpty());
}

void ExportPdfTest::menuExportWithoutItsGameSaidSo()
{
    // The sheets are written; their game cannot be, for the data folder is read-only.
    const QString data = environment->dataHome() + QStringLiteral("/quillbrook");
    // The data folder is made read-only, so the game cannot be saved into it.
    QVERIFY(QDir().mkpath(data));
    QVERIFY(QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner));
    FakeOutside answers;
    answers.gameStartAnswers = {SheetRange(Code, 1, 2)};
    answers.saveFileAnswer = dir.filePath(QStringLiteral("unsaved.pdf"));
    {
        const PermissionsEnforced enforced;
        // The export runs while the PermissionsEnforced object exists, and that object ends with
        // the block.
        exportFromMenu(nullptr);
    }
    // Write permission is given back, so later tests and the environment can use the folder again.
    QVERIFY(QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The sheets are written even though their game could not be saved.
    QCOMPARE(Pdf::pages(answers.saveFileAnswer).size(), 2);
    // The success message and the failure to save are told together, in a single message.
    QCOMPARE(answers.messages,
             QStringList{QStringLiteral("Game ABC234: sheets 1 to 2 written to \"%1\". Game ABC234 could not be saved, "
                                        "so the Caller will not offer it: its folder could not be made.")
                             .arg(QDir::toNativeSeparators(answers.saveFileAnswer))});
}

QTEST_MAIN(ExportPdfTest)
#include "export_pdf.moc"
