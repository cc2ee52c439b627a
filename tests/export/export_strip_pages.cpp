// Strips of 90-ball tickets exported to PDF and read back: one strip a page on portrait paper or two side by
// side on landscape, each ticket's numbers in their cells and nowhere else, its number below it, the titles,
// the footer and "Game CODE · Strip n", blanks shaded, and no small print over anything else.

#include "cards/CheckCode.h"
#include "export/SheetExport.h"
#include "export/TicketPages.h"
#include "sheet/Pictures.h"
#include "support/Pdf.h"
#include "support/TestEnvironment.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {

const QString Code = QStringLiteral("ABC234");
const QByteArray Secret(32, 's');

GameSetup strips(int perPage)
{
    GameSetup setup;
    setup.kind = GameKindId::Numbers90;
    setup.perPage = perPage;
    return setup;
}

// Strips first .. first + count - 1 of the game, with check codes.
SheetRange stripRange(int first, int count, int perPage)
{
    SheetRange range(Code, first, count, strips(perPage));
    range.secret = Secret;
    return range;
}

SheetLook sampleLook()
{
    SheetLook look;
    look.backdrop = Pictures::background(QStringLiteral("Water"));
    look.title1.text = QStringLiteral("Friday Bingo");
    look.title2.text = QStringLiteral("Second Half");
    return look;
}

// Where a page's content of `strips` strips lies on a page of `paper` points: inside a 10 mm margin, as large
// as fits, centred; and how many points a unit of the strip's box is.
QRectF contentArea(const QSizeF &paper, int strips, qreal *scale)
{
    const qreal margin = 10 / 25.4 * 72;
    const QSizeF room = paper - QSizeF(2 * margin, 2 * margin);
    const QSizeF content(strips * StripPage::Width, StripPage::Height);
    *scale = std::min(room.width() / content.width(), room.height() / content.height());
    const QSizeF size = content * *scale;
    return QRectF(QPointF((paper.width() - size.width()) / 2, (paper.height() - size.height()) / 2), size);
}

// A word of a page in the coordinates of the strip it stands on.
struct StripWord {
    QString text;
    int strip; // 0 on the left
    QPointF centre;
    QRectF box;
};

QList<StripWord> stripWords(const PdfPage &page, int strips)
{
    qreal scale = 1;
    const QRectF area = contentArea(page.size, strips, &scale);
    QList<StripWord> words;
    for (const PdfWord &word : page.words) {
        const QRectF box((word.box.topLeft() - area.topLeft()) / scale, word.box.size() / scale);
        const int strip = std::clamp(int(box.center().x() / StripPage::Width), 0, strips - 1);
        const QPointF shift(strip * StripPage::Width, 0);
        words.append({word.text, strip, box.center() - shift, box.translated(-shift)});
    }
    return words;
}

QString textWithin(const QList<StripWord> &words, int strip, const QRect &box)
{
    QStringList inside;
    for (const StripWord &word : words)
        if (word.strip == strip && box.contains(word.centre.toPoint()))
            inside << word.text;
    return inside.join(u' ');
}

// Every cell of a strip, in its box.
QList<QRect> allCells()
{
    QList<QRect> cells;
    for (int ticket = 0; ticket < 6; ++ticket)
        for (int column = 0; column < 9; ++column)
            for (int row = 0; row < 3; ++row)
                cells << StripPage::cellRect(ticket, column, row);
    return cells;
}

} // namespace

class StripPagesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::optional<TestEnvironment> environment;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        Pictures::setResourceFolder(qEnvironmentVariable("QUILLBROOK_TEST_RESOURCES"));
        QVERIFY(!Pictures::background(QStringLiteral("Water")).isNull());
    }
    void init()
    {
        environment.emplace();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void cleanup() { environment.reset(); }

    void stripsStandOnTheirPages_data();
    void stripsStandOnTheirPages();
    void smallPrintCoversNothing();
    void blanksAreShaded();
};

void StripPagesTest::stripsStandOnTheirPages_data()
{
    QTest::addColumn<int>("perPage");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QSizeF>("paper");
    QTest::addColumn<QList<int>>("progress");
    QTest::newRow("one a page, A4 portrait")
        << 1 << QLocale(QLocale::German, QLocale::Germany) << QSizeF(595, 842) << QList<int>{1, 2, 3};
    QTest::newRow("two a page, A4 landscape")
        << 2 << QLocale(QLocale::German, QLocale::Germany) << QSizeF(842, 595) << QList<int>{2, 3};
    QTest::newRow("two a page, Letter landscape")
        << 2 << QLocale(QLocale::English, QLocale::UnitedStates) << QSizeF(792, 612) << QList<int>{2, 3};
}

void StripPagesTest::stripsStandOnTheirPages()
{
    QFETCH(int, perPage);
    QFETCH(QLocale, locale);
    QFETCH(QSizeF, paper);
    QFETCH(QList<int>, progress);
    QLocale::setDefault(locale);
    const QString file = dir.filePath(QStringLiteral("strips.pdf"));
    QList<int> told;
    QString error;
    QVERIFY2(exportSheets(
                 file, stripRange(9998, 3, perPage), sampleLook(),
                 [&](int done) {
                     told << done;
                     return true;
                 },
                 &error),
             qPrintable(error));
    QCOMPARE(told, progress);

    const QList<PdfPage> pages = Pdf::pages(file);
    QCOMPARE(pages.size(), int(progress.size()));
    int strip = 9998;
    for (const PdfPage &page : pages) {
        QCOMPARE(page.size.toSize(), paper.toSize());
        const QList<StripWord> words = stripWords(page, perPage);
        for (int side = 0; side < perPage && strip <= 10000; ++side, ++strip) {
            const QString number = QString::number(strip);
            QCOMPARE(textWithin(words, side, StripPage::Title1Rect), QStringLiteral("Friday Bingo"));
            QCOMPARE(textWithin(words, side, StripPage::Title2Rect), QStringLiteral("Second Half"));
            QCOMPARE(textWithin(words, side, QRect(100, 722, 300, 16)),
                     QStringLiteral("https://www.quillbrook.example"));
            QCOMPARE(textWithin(words, side, QRect(300, 736, 275, 12)),
                     QStringLiteral("Game %1 \u00b7 Strip %2").arg(Code, number));
            for (int ticket = 1; ticket <= 6; ++ticket) {
                // Each cell holds its number or, when blank, nothing.
                const Card dealt = gameCard(Code, strips(1), {strip, ticket});
                for (int column = 0; column < 9; ++column)
                    for (int row = 0; row < 3; ++row) {
                        const int call = dealt.at(column, row);
                        QCOMPARE(textWithin(words, side, StripPage::cellRect(ticket - 1, column, row)),
                                 call ? QString::number(call) : QString());
                    }
                // Its number and check code just below its bottom left corner.
                const QRect corner = StripPage::cellRect(ticket - 1, 0, 2);
                QCOMPARE(textWithin(words, side, QRect(corner.left(), corner.bottom() + 1, 3 * corner.width(), 13)),
                         printedCardNumber(Secret, {strip, ticket}));
            }
        }
        // The last page of two, with one strip left, leaves its right half empty.
        if (perPage == 2 && &page == &pages.last())
            QVERIFY(std::none_of(words.begin(), words.end(), [](const StripWord &word) { return word.strip == 1; }));
    }
}

void StripPagesTest::smallPrintCoversNothing()
{
    // The small print stays clear of every cell, so of every number, and of every other word. (A number's
    // box reaches above its cell by the font's full height, where no letter stands.)
    const QString file = dir.filePath(QStringLiteral("small.pdf"));
    QVERIFY(exportSheets(file, stripRange(10000, 1, 1), sampleLook(), {}, nullptr));
    const QList<StripWord> words = stripWords(Pdf::pages(file).value(0), 1);
    const QList<QRect> cells = allCells();
    QStringList codes{QStringLiteral("\u00b7")};
    for (int ticket = 1; ticket <= 6; ++ticket)
        codes << checkCode(Secret, {10000, ticket});
    int smallPrint = 0;
    for (const StripWord &word : words) {
        if (!word.text.startsWith(u"10000-") && word.text != u"Game" && word.text != Code && word.text != u"Strip"
            && word.text != u"10000" && !codes.contains(word.text))
            continue;
        ++smallPrint;
        for (const QRect &cell : cells)
            QVERIFY2(!word.box.intersects(cell), qPrintable(word.text));
        for (const StripWord &other : words) {
            const bool inCell = std::any_of(cells.begin(), cells.end(),
                                            [&](const QRect &cell) { return cell.contains(other.centre.toPoint()); });
            QVERIFY2(&other == &word || inCell || !word.box.intersects(other.box),
                     qPrintable(word.text + u'/' + other.text));
        }
    }
    QCOMPARE(smallPrint, 6 * 3 + 5); // the tickets' numbers with their codes; "Game ABC234 · Strip 10000"
}

void StripPagesTest::blanksAreShaded()
{
    const QString file = dir.filePath(QStringLiteral("shade.pdf"));
    QVERIFY(exportSheets(file, {Code, 1, 1, strips(1)}, sampleLook(), {}, nullptr));
    qreal scale = 1;
    const QRectF area = contentArea(Pdf::pageSize(file, 1), 1, &scale);
    const Card ticket = gameCard(Code, strips(1), {1, 1});
    for (int column = 0; column < 9; ++column) {
        // The cell's inside, away from its number.
        const QRect cell = StripPage::cellRect(0, column, 0);
        const QRectF corner(area.topLeft() + QPointF(cell.left() + 3, cell.top() + 3) * scale, QSizeF(4, 3) * scale);
        const QColor shown = Pdf::rasterise(file, 1, corner, QSize(4, 3)).pixelColor(2, 1);
        const QColor expected = ticket.at(column, 0) ? QColor(Qt::white) : QColor(224, 224, 224);
        QVERIFY2(qAbs(shown.red() - expected.red()) < 8 && qAbs(shown.green() - expected.green()) < 8,
                 qPrintable(QStringLiteral("column %1: %2").arg(column + 1).arg(shown.name())));
    }
}

QTEST_MAIN(StripPagesTest)
#include "export_strip_pages.moc"
