// Cards of own words, own pictures and large-print numbers in the exported PDF, read back as a viewer reads
// them: every word of every awkward entry inside its cell at each card size and page, the pictures where their
// calls are, the call sheet in alphabetical order, and an export refused before anything is written when an
// entry cannot be drawn readably, no font on the computer draws it, or a picture changed.

#include "SheetArea.h"

#include "cards/CheckCode.h"
#include "export/CardPages.h"
#include "export/SheetExport.h"
#include "sheet/FontCoverage.h"
#include "sheet/PictureFolder.h"
#include "support/Files.h"
#include "support/Pdf.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// The code and secret go both to the export and to the dealer and printedCardNumber, so the
// expected cards and numbers are the printed ones.
const QString Code = QStringLiteral("ABC234");
const QByteArray Secret(32, 'w');

// Entries hard to fit, and ones that fill a card's other cells.
const QStringList Awkward{
    QStringLiteral("Supercalifragilisticexpialidocious"),
    QStringLiteral("a b c d e f g h i j k l m n o p q r s t"),
    QStringLiteral("\u00c5ngstr\u00f6m \u00c7\u00e9\u00f1\u00fc \u00d8re"),
    QStringLiteral("\u65e5\u672c\u8a9e\u306e\u30c6\u30ad\u30b9\u30c8\u3067\u3059"),
    QStringLiteral("\U0001F382 birthday cake \U0001F389"),
    QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd \u05d2\u05d3\u05d5\u05dc"),
    QStringLiteral("the quick brown fox jumps over the lazy dog"),
    QStringLiteral("WWWWWWWW MMMMMMMM"),
    QStringLiteral("well-known"),
};

// The entries a font on this computer draws: the others stop an export.
QStringList drawnHere(QStringList entries)
{
    // undrawnCharacter gives 0 when every character has a font; any other value drops the entry,
    // so only what this computer can print is kept.
    entries.removeIf([](const QString &entry) { return undrawnCharacter(entry) != 0; });
    return entries;
}

QStringList filled(QStringList entries, int count)
{
    // Padding starts at the current size, so the names carry on the count: seven kept entries are
    // followed by "entry 8" to "entry 30". A list already that long is returned unchanged.
    for (qsizetype i = entries.size(); i < count; ++i)
        entries << QStringLiteral("entry %1").arg(i + 1);
    return entries;
}

GameSetup gameOf(GameKindId kind, int size, int perPage, const QStringList &entries = {})
{
    // Every other field keeps its GameSetup default.
    GameSetup setup;
    setup.kind = kind;
    setup.gridSize = size;
    setup.perPage = perPage;
    setup.entries = entries;
    return setup;
}

// A word of a page, in the page's content units.
struct PlacedWord {
    QString text;
    QRectF box;
};

// Undoes the placement on the page by subtracting the area's corner and dividing by one scale.
// With a scale of 0.936 and a corner at x 28.3, a word at x 122 points lies at (122 − 28.3) /
// 0.936 ≈ 100 content units.
QList<PlacedWord> contentWords(const PdfPage &page, const QSizeF &content)
{
    const QRectF area = expectedContentArea(page.size, content);
    const qreal scale = area.width() / content.width();
    QList<PlacedWord> words;
    for (const PdfWord &word : page.words)
        words.append({word.text, QRectF((word.box.topLeft() - area.topLeft()) / scale, word.box.size() / scale)});
    return words;
}

// The words standing in `box`, line by line.
QStringList wordsIn(const QList<PlacedWord> &words, const QRectF &box)
{
    QList<PlacedWord> inside;
    // A word counts only for the box that holds its centre, so one that spills over an edge is
    // listed in one box at most.
    for (const PlacedWord &word : words)
        if (box.contains(word.box.center()))
            inside << word;
    // Tops are rounded before they are compared, so words on one line with tops of 12.2 and 12.4
    // still sort from left to right.
    std::sort(inside.begin(), inside.end(), [](const PlacedWord &a, const PlacedWord &b) {
        return std::pair(qRound(a.box.top()), a.box.left()) < std::pair(qRound(b.box.top()), b.box.left());
    });
    QStringList texts;
    for (const PlacedWord &word : inside)
        texts << word.text;
    return texts;
}

// Letters alone: without the spaces between words and the hyphens that break them.
QString lettersOf(QString text)
{
    return text.remove(u' ').remove(u'-');
}

bool isLatin(const QString &text)
{
    // Counts UTF-16 units, not characters. "well-known" and the empty entry count as Latin; the
    // escaped entries above U+0250 do not, and a character beyond U+FFFF fails through its
    // surrogate halves.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x250; });
}

QColor colourAt(const QImage &image, const QPointF &point)
{
    // toPoint rounds to the nearest pixel.
    return image.pixelColor(point.toPoint());
}

bool near(const QColor &a, const QColor &b)
{
    // The channel distances are summed: (255, 128, 0) against (240, 120, 10) gives 15 + 8 + 10 =
    // 33, which counts as near.
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 40;
}

} // namespace

class ExportCardPagesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyWordStandsInsideItsCell_data();
    void everyWordStandsInsideItsCell();
    void picturesStandWhereTheirCallsAre();
    void callSheetListsEveryEntryInAlphabeticalOrder();
    void numbersOneOrTwoAPage_data();
    void numbersOneOrTwoAPage();
    void unreadableEntriesStopTheExport();
    void undrawnEntriesStopTheExport();
    void changedPicturesStopTheExport();

private:
    // One folder shared by every test of the run.
    QTemporaryDir dir;
};

void ExportCardPagesTest::initTestCase()
{
    QVERIFY(dir.isValid());
}

void ExportCardPagesTest::everyWordStandsInsideItsCell_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("perPage");
    // Nine rows: each grid size with one, two and four cards a page.
    for (const int size : {3, 4, 5})
        for (const int perPage : {1, 2, 4})
            QTest::addRow("%dx%d, %d a page", size, size, perPage) << size << perPage;
}

void ExportCardPagesTest::everyWordStandsInsideItsCell()
{
    QFETCH(int, size);
    QFETCH(int, perPage);
    // Thirty entries, with the awkward ones holding the first call numbers.
    const GameSetup setup = gameOf(GameKindId::Words, size, perPage, filled(drawnHere(Awkward), 30));
    const QString file = dir.filePath(QStringLiteral("words-%1-%2.pdf").arg(size).arg(perPage));
    QString error;
    // Two sheets starting at sheet 3, printed on two pages ahead of the call sheet.
    SheetRange sheets(Code, 3, 2, setup);
    sheets.secret = Secret;
    QVERIFY2(exportSheets(file, sheets, SheetLook(), {}, &error), qPrintable(error));

    // The second argument is true only for 5x5, the one size whose header must read B I N G O.
    const CardPagePlan plan = cardPagePlan(kindOf(setup).grid(setup), size == 5, perPage);
    const QList<PdfPage> pages = Pdf::pages(file);
    QCOMPARE(pages.size(), 3); // and the call sheet
    // Landscape exactly when two cards share a page.
    QCOMPARE(pages[0].size.width() > pages[0].size.height(), perPage == 2);
    const std::unique_ptr<SheetDealer> dealer = kindOf(setup).dealer(Code, setup);
    // Two sheets are skipped so that nextSheet deals sheet 3, the first one exported.
    dealer->skipSheet();
    dealer->skipSheet();
    for (int page = 0; page < 2; ++page) {
        const QList<PlacedWord> words = contentWords(pages[page], plan.size);
        const QList<Card> cards = dealer->nextSheet();
        QCOMPARE(cards.size(), plan.cards.size());
        for (qsizetype card = 0; card < cards.size(); ++card) {
            const CardPlace &place = plan.cards[card];
            QCOMPARE(wordsIn(words, place.number).join(u' '), printedCardNumber(Secret, {3 + page, int(card) + 1}));
            QCOMPARE(wordsIn(words, place.header).join(u' '), size == 5 ? QStringLiteral("B I N G O") : QString());
            for (qsizetype cell = 0; cell < place.cells.size(); ++cell) {
                const QRectF &rect = place.cells[cell];
                const int call = cards[card].cells[cell];
                // Calls index the entries from 1, and 0 leaves the cell empty. An empty entry
                // counts as Latin, so that cell must then hold no letters.
                const QString entry = call ? setup.entries[call - 1] : QString();
                // This checks the whole box, not the centre: a long word centred in its cell but
                // spilling over an edge fails here.
                for (const PlacedWord &word : words)
                    if (word.box.intersects(rect))
                        QVERIFY2(rect.contains(word.box),
                                 qPrintable(
                                     QStringLiteral("\"%1\" of \"%2\" reaches out of its cell").arg(word.text, entry)));
                const QStringList inCell = wordsIn(words, rect);
                // Latin entries must read back letter for letter, whatever spaces or hyphens lie
                // between the pieces; other entries only need some text in the cell.
                if (isLatin(entry))
                    QCOMPARE(lettersOf(inCell.join(QString())), lettersOf(entry));
                else
                    QVERIFY2(!inCell.isEmpty(), qPrintable(entry));
            }
        }
    }
}

void ExportCardPagesTest::picturesStandWhereTheirCallsAre()
{
    // Nine pictures, as many as a 3x3 card has cells once the free centre is turned off.
    const QList<QColor> colours{Qt::red,
                                Qt::green,
                                Qt::blue,
                                Qt::yellow,
                                Qt::cyan,
                                Qt::magenta,
                                QColor(255, 128, 0),
                                QColor(128, 0, 255),
                                QColor(0, 128, 64)};
    QTemporaryDir folder;
    for (qsizetype i = 0; i < colours.size(); ++i) {
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(colours[i]);
        QVERIFY(picture.save(folder.filePath(QStringLiteral("colour_%1.png").arg(i + 1))));
    }
    const PictureFolder pictures = readPictureFolder(folder.path());
    QCOMPARE(pictures.error, QString());
    // Two cards a page, with picture names; the names are checked below as "colour N".
    GameSetup setup = gameOf(GameKindId::Pictures, 3, 2, pictures.names);
    setup.freeCentre = false;
    setup.pictureFolder = folder.path();
    setup.pictures = pictures.pictures;
    setup.pictureNames = true;
    const QString file = dir.filePath(QStringLiteral("pictures.pdf"));
    QString error;
    SheetRange sheets(Code, 1, 1, setup);
    sheets.secret = Secret;
    QVERIFY2(exportSheets(file, sheets, SheetLook(), {}, &error), qPrintable(error));
    // One card page and the call sheet.
    QCOMPARE(Pdf::pageCount(file), 2);

    const CardPagePlan plan = cardPagePlan(squareGrid(3, false), false, 2);
    const QList<PlacedWord> words = contentWords(Pdf::pages(file).first(), plan.size);
    // At 72 dpi a pixel is a point, so the page's pixel size gives the same area as its size in
    // points.
    const QImage page = Pdf::render(file, 1, 72);
    const QRectF area = expectedContentArea(page.size(), plan.size);
    const qreal scale = area.width() / plan.size.width();
    const QList<Card> cards = kindOf(setup).dealer(Code, setup)->nextSheet();
    for (qsizetype card = 0; card < cards.size(); ++card) {
        for (qsizetype cell = 0; cell < 9; ++cell) {
            const int call = cards[card].cells[cell];
            const QRectF rect = plan.cards[card].cells[cell];
            // The picture fills the upper part of the cell, its name stands under it.
            const QPointF picture = rect.topLeft() + QPointF(rect.width() / 2, rect.height() * 0.35);
            // Calls count from 1, so colours[0] is the fill of colour_1.png.
            QVERIFY(near(colourAt(page, area.topLeft() + picture * scale), colours[call - 1]));
            QCOMPARE(wordsIn(words, rect).join(u' '), QStringLiteral("colour %1").arg(call));
        }
        QCOMPARE(wordsIn(words, plan.cards[card].number).join(u' '), printedCardNumber(Secret, {1, int(card) + 1}));
    }
    // The call sheet shows a small copy of each.
    const QImage callSheet = Pdf::render(file, 2, 72);
    // Counts the pixels near each colour over the whole call sheet; more than 100 means its copy
    // was drawn.
    for (const QColor &colour : colours) {
        int pixels = 0;
        for (int y = 0; y < callSheet.height(); ++y)
            for (int x = 0; x < callSheet.width(); ++x)
                pixels += near(callSheet.pixelColor(x, y), colour);
        QVERIFY2(pixels > 100, qPrintable(colour.name()));
    }
}

void ExportCardPagesTest::callSheetListsEveryEntryInAlphabeticalOrder()
{
    const QStringList syllables{"ka", "lo", "mi", "nu", "pe", "ri", "so", "tu", "va", "ze"};
    QStringList entries;
    // Builds 100 distinct words in reverse order, every third one capitalised: i = 12 gives "mi" +
    // "lo", which becomes "Milo". The test then checks the case-blind order.
    for (int i = 99; i >= 0; --i) {
        QString word = syllables[i % 10] + syllables[i / 10];
        if (i % 3 == 0)
            word[0] = word[0].toUpper();
        entries << word;
    }
    const GameSetup setup = gameOf(GameKindId::Words, 5, 4, entries);
    const QString file = dir.filePath(QStringLiteral("calls.pdf"));
    QString error;
    QVERIFY2(exportSheets(file, {Code, 1, 1, setup}, SheetLook(), {}, &error), qPrintable(error));
    const QList<PdfPage> pages = Pdf::pages(file);
    // One card sheet and a call sheet two pages long.
    QCOMPARE(pages.size(), 3);

    QStringList listed;
    for (int page = 1; page <= 2; ++page) {
        QVERIFY(
            Pdf::text(file, page + 1).simplified().startsWith(QStringLiteral("Game ABC234 \u00b7 Call sheet Tick")));
        // Read in the call sheet's 538 x 735 units; words above 48 and those within 16 of the
        // bottom are dropped, which leaves the listed entries.
        QList<PlacedWord> words = contentWords(pages[page], QSizeF(538, 735));
        words.removeIf([](const PlacedWord &word) { return word.box.top() < 48 || word.box.bottom() > 735 - 16; });
        // The columns are split at 269, half of 538, so the whole left column, top to bottom,
        // comes before the right one.
        std::sort(words.begin(), words.end(), [](const PlacedWord &a, const PlacedWord &b) {
            return std::pair(a.box.left() > 269, a.box.top()) < std::pair(b.box.left() > 269, b.box.top());
        });
        for (const PlacedWord &word : words)
            listed << word.text;
    }
    QStringList sorted = entries;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QCOMPARE(listed, sorted);

    // Two sheets without a call sheet give exactly two pages.
    SheetRange withoutCallSheet{Code, 1, 2, setup};
    withoutCallSheet.callSheet = false;
    QVERIFY2(exportSheets(file, withoutCallSheet, SheetLook(), {}, &error), qPrintable(error));
    QCOMPARE(Pdf::pageCount(file), 2);
}

void ExportCardPagesTest::numbersOneOrTwoAPage_data()
{
    QTest::addColumn<int>("perPage");
    QTest::newRow("one a page") << 1;
    QTest::newRow("two a page") << 2;
}

void ExportCardPagesTest::numbersOneOrTwoAPage()
{
    QFETCH(int, perPage);
    // Numbers need no entries; sheets 7 and 8 are exported.
    const GameSetup setup = gameOf(GameKindId::Numbers75, 5, perPage);
    const QString file = dir.filePath(QStringLiteral("numbers.pdf"));
    QString error;
    QVERIFY2(exportSheets(file, {Code, 7, 2, setup}, SheetLook(), {}, &error), qPrintable(error));
    const QList<PdfPage> pages = Pdf::pages(file);
    QCOMPARE(pages.size(), 2); // no call sheet
    const CardPagePlan plan = cardPagePlan(squareGrid(5, true), true, perPage);
    for (int page = 0; page < 2; ++page) {
        const QList<PlacedWord> words = contentWords(pages[page], plan.size);
        for (int card = 0; card < perPage; ++card) {
            const Card dealt = gameCard(Code, setup, {7 + page, card + 1});
            for (int cell = 0; cell < 25; ++cell) {
                const int number = dealt.cells[cell];
                // Each cell holds only its number, as one word; a 0 marks a cell that must hold
                // nothing.
                QCOMPARE(wordsIn(words, plan.cards[card].cells[cell]),
                         number ? QStringList{QString::number(number)} : QStringList());
            }
            QCOMPARE(wordsIn(words, plan.cards[card].header).join(u' '), QStringLiteral("B I N G O"));
        }
        // The last footer carries the sheet number.
        QCOMPARE(wordsIn(words, plan.footers.last()).join(u' '),
                 QStringLiteral("https://www.quillbrook.example Game ABC234 \u00b7 Sheet %1").arg(7 + page));
    }
    // The same cards as the sheets of four: card 7-1 one a page is the game's 7th, 13th or 25th card.
    const int nth = 6 * perPage + 1;
    QCOMPARE(gameCard(Code, setup, {7, 1}), gameCard(Code, GameSetup(), {(nth - 1) / 4 + 1, (nth - 1) % 4 + 1}));
}

void ExportCardPagesTest::unreadableEntriesStopTheExport()
{
    const QString tooLong = QString(60, u'W');
    const GameSetup setup = gameOf(GameKindId::Words, 5, 4, filled({"fine", tooLong}, 30));
    const QString file = dir.filePath(QStringLiteral("refused.pdf"));
    // An older file already in place shows that a refused export leaves it untouched.
    QVERIFY(writeFile(file, "an older file"));
    QString error;
    QVERIFY(!exportSheets(file, {Code, 1, 1, setup}, SheetLook(), {}, &error));
    QCOMPARE(error,
             "These words do not fit their cells on 5x5 cards 4 a page, even at the smallest readable size "
             "(6 pt): \""
                 + tooLong + "\". They fit on 5x5 cards 2 a page or 5x5 cards 1 a page or 4x4 cards 2 a page.");
    QCOMPARE(fileBytes(file), "an older file");
    // No partial or temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList({"refused*"}, QDir::Files | QDir::Hidden), QStringList{"refused.pdf"});

    GameSetup fits = setup;
    fits.perPage = 1;
    // One a page is among the layouts the message offers, so the same entries now export.
    QVERIFY2(exportSheets(file, {Code, 1, 1, fits}, SheetLook(), {}, &error), qPrintable(error));

    // 15 entries, one short of the 16 cells of a 4x4 card.
    GameSetup tooFew = gameOf(GameKindId::Words, 4, 4, filled({}, 15));
    QVERIFY(!exportSheets(file, {Code, 1, 1, tooFew}, SheetLook(), {}, &error));
    QCOMPARE(error, "The list has 15 entries, but a 4x4 card needs at least 16.");
}

// An entry holding a character of private use, which no font package draws, would print as an empty cell.
void ExportCardPagesTest::undrawnEntriesStopTheExport()
{
    const QString undrawn = QStringLiteral("\ue000 star");
    const GameSetup setup = gameOf(GameKindId::Words, 5, 1, filled({"fine", undrawn}, 30));
    const QString file = dir.filePath(QStringLiteral("undrawn.pdf"));
    QVERIFY(writeFile(file, "an older file"));
    QString error;
    QVERIFY(!exportSheets(file, {Code, 1, 1, setup}, SheetLook(), {}, &error));
    QCOMPARE(error,
             "No font on this computer draws these words, so they would print as nothing: \"" + undrawn
                 + "\" (the character U+E000, of private use or not yet assigned). Change them.");
    QCOMPARE(fileBytes(file), "an older file");
    QCOMPARE(QDir(dir.path()).entryList({"undrawn*"}, QDir::Files | QDir::Hidden), QStringList{"undrawn.pdf"});
}

void ExportCardPagesTest::changedPicturesStopTheExport()
{
    QTemporaryDir folder;
    // Eight shades of red, from 30 to 240.
    for (int i = 1; i <= 8; ++i) {
        QImage picture(30, 30, QImage::Format_RGB32);
        picture.fill(QColor(i * 30, 0, 0));
        QVERIFY(picture.save(folder.filePath(QStringLiteral("p%1.jpg").arg(i))));
    }
    const PictureFolder pictures = readPictureFolder(folder.path());
    GameSetup setup = gameOf(GameKindId::Pictures, 3, 4, pictures.names);
    setup.pictureFolder = folder.path();
    setup.pictures = pictures.pictures;
    const QString file = dir.filePath(QStringLiteral("changed.pdf"));
    QString error;
    QVERIFY2(exportSheets(file, {Code, 1, 1, setup}, SheetLook(), {}, &error), qPrintable(error));
    // Removed so that the refused export below can be seen to write nothing.
    QVERIFY(QFile::remove(file));

    QImage other(30, 30, QImage::Format_RGB32);
    other.fill(Qt::green);
    // setup still holds the pictures as first read, so p3 now counts as changed and p5 as gone.
    QVERIFY(other.save(folder.filePath("p3.jpg")));
    QVERIFY(QFile::remove(folder.filePath("p5.jpg")));
    QVERIFY(!exportSheets(file, {Code, 1, 1, setup}, SheetLook(), {}, &error));
    QCOMPARE(error,
             "These pictures are gone or cannot be read: \"p5.jpg\". These pictures changed since the game "
             "was made: \"p3.jpg\".");
    QVERIFY(!QFile::exists(file));
}

QTEST_MAIN(ExportCardPagesTest)
#include "export_card_pages.moc"
