/*
 * Checks that the PDF export draws the sheet the window shows. The first test sets the window's
 * look, deals the first sheet of a code through setSheetRandom and grabs the window. It then
 * exports sheet 1 of that code and of another code, each rasterised over expectedSheetArea at the
 * window's size. The differences must be small for the same deal and clearly larger for the other
 * deal. The second test answers the menu export's questions through FakeOutside and checks that
 * page 2 carries the window's title and the picture's colour.
 */
#include "SheetArea.h"

#include "cards/GameDealer.h"
#include "export/ExportMenu.h"
#include "export/SheetExport.h"
#include "settings/Module1.h"
#include "sheet/MyOverlay1.h"
#include "sheet/Pictures.h"
#include "sheet/SheetGeometry.h"
#include "sheet/TitleLabel.h"
#include "sheet/Window2.h"
#include "support/FakeOutside.h"
#include "support/Images.h"
#include "support/Patience.h"
#include "support/Pdf.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The worst of the mean differences over the cells, the titles and the footer: a number, letter or title
// out of place shows in its own small region even when the page as a whole looks alike.
double worstRegionDifference(const QImage &a, const QImage &b)
{
    // Regions are in window pixels, which match the rasterised page one to one.
    QList<QRect> regions{Sheet::Title1Rect, Sheet::Title2Rect, QRect(150, 715, 300, 25), QRect(10, 62, 555, 36),
                         QRect(10, 416, 555, 34)};
    for (int card = 0; card < 4; ++card)
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 5; ++column)
                regions << Sheet::cellRect(card, row, column);
    double worst = 0;
    for (const QRect &region : regions)
        worst = std::max(worst, meanDifference(a, b, region));
    return worst;
}

// Sheet 1 of the game `code`.
QImage exportedPage(const QString &file, const QString &code, const SheetLook &look)
{
    QString error;
    // Any failure returns a null image, which the test's size comparisons then reject.
    if (!exportSheets(file, {code, 1, 1}, look, {}, &error)) {
        qWarning() << error;
        return {};
    }
    const QList<PdfPage> pages = Pdf::pages(file);
    if (pages.size() != 1)
        return {};
    // Rasterised to the window's size so that both images compare pixel for pixel.
    return Pdf::rasterise(file, 1, expectedSheetArea(pages[0].size), QSize(Sheet::Width, Sheet::Height));
}

} // namespace

class ExportMatchesWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageLooksLikeTheSheetWindow();
    void menuExportTakesTheWindowsLookWithTheUsersPicture();

private:
    TestEnvironment environment;
    FakeOutside answers;
    QTemporaryDir dir;
};

void ExportMatchesWindowTest::initTestCase()
{
    QVERIFY(dir.isValid());
    // Picture resources come from a folder named in the environment.
    Pictures::setResourceFolder(qEnvironmentVariable("QUILLBROOK_TEST_RESOURCES"));
}

void ExportMatchesWindowTest::pageLooksLikeTheSheetWindow()
{
    Module1.FreeSPicture = QStringLiteral("Toy");
    QComboBox backgroundBox;
    backgroundBox.setEditable(true);
    backgroundBox.setCurrentText(QStringLiteral("Water"));
    Window2 &window = Window2::instance();
    window.setBackgroundBox(&backgroundBox);
    window.DoRefresh();
    window.Title1->setText(QStringLiteral("Friday Bingo"));
    window.Title2->setText(QStringLiteral("Second Half"));
    window.Title2->setItalic(true);
    window.Title2->setTextSize(32);
    window.Title2->setTextColor(QColor(255, 0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(&window, EventBound));
    window.Timer1_Action();
    QTRY_VERIFY_WITH_TIMEOUT(Module1.o && Module1.o->isVisible(), EventBound);

    // The window deals from the game's source, so it shows the game's first sheet.
    const QString code = QStringLiteral("ABC234");
    GameRandom shownRandom(code);
    setSheetRandom(&shownRandom);
    Module1.o->Draw();
    // Reset at once so that later deals do not draw from shownRandom.
    setSheetRandom(nullptr);
    QCOMPARE(Module1.o->sheet(), gameSheet(code, 1));
    const QImage screen = window.grab().toImage();
    QCOMPARE(screen.size(), QSize(Sheet::Width, Sheet::Height));

    const SheetLook look = window.look();
    QVERIFY(!look.backdrop.isNull() && !look.freeSpace.isNull());
    const QImage page = exportedPage(dir.filePath(QStringLiteral("same.pdf")), code, look);
    QCOMPARE(page.size(), screen.size());
    // Another deal of numbers on the same look: what the comparison must tell apart.
    const QImage other = exportedPage(dir.filePath(QStringLiteral("other.pdf")), QStringLiteral("WXYZ99"), look);
    QCOMPARE(other.size(), screen.size());

    const double whole = meanDifference(screen, page, screen.rect());
    const double worst = worstRegionDifference(screen, page);
    const double otherWorst = worstRegionDifference(screen, other);
    qInfo("mean difference %.2f, worst region %.2f; another deal's worst region %.2f", whole, worst, otherWorst);
    // What is left are the glyphs' edges: the screen hints and snaps them, the PDF renderer does not.
    QVERIFY2(whole < 6, qPrintable(QString::number(whole)));
    QVERIFY2(worst < 15, qPrintable(QString::number(worst)));
    // The other deal must differ by more than twice this deal's worst region, so the tolerance
    // cannot let a wrong deal pass.
    QVERIFY2(otherWorst > 2 * worst, qPrintable(QString::number(otherWorst)));
}

void ExportMatchesWindowTest::menuExportTakesTheWindowsLookWithTheUsersPicture()
{
    Window2 &window = Window2::instance();
    const QColor own(200, 40, 160);
    QImage picture(Sheet::Width, Sheet::Height, QImage::Format_RGB32);
    picture.fill(own);
    Module1.P2 = picture;
    Module1.UseJPGFlag = true;
    window.DoRefresh();
    window.Title1->setText(QStringLiteral("Own Picture Night"));
    // Set after the window's title: page 2 must show "Own Picture Night", the window's text, and
    // not this saved title.
    Module1.MyTitle1 = QStringLiteral("Saved Title");

    // Sheets 1 and 2 go into menu.pdf, and exactly one message is expected back.
    answers.gameStartAnswers = {SheetRange(QStringLiteral("ABC234"), 1, 2)};
    answers.saveFileAnswer = dir.filePath(QStringLiteral("menu.pdf"));
    exportFromMenu(&window);
    QCOMPARE(answers.messages.size(), 1);

    const QList<PdfPage> pages = Pdf::pages(answers.saveFileAnswer);
    QCOMPARE(pages.size(), 2);
    QStringList words;
    // Words of page 2, which holds sheet 2.
    for (const PdfWord &word : pages[1].words)
        words << word.text;
    QVERIFY2(words.join(u' ').contains(QLatin1String("Own Picture Night")), qPrintable(words.join(u' ')));
    const QImage page =
        Pdf::rasterise(answers.saveFileAnswer, 2, expectedSheetArea(pages[1].size), QSize(Sheet::Width, Sheet::Height));
    // A corner pixel must lie within a summed channel distance of 12 from the picture's colour.
    const QColor corner = page.pixelColor(3, 3);
    QVERIFY2(qAbs(corner.red() - own.red()) + qAbs(corner.green() - own.green()) + qAbs(corner.blue() - own.blue())
                 < 12,
             qPrintable(corner.name()));
}

QTEST_MAIN(ExportMatchesWindowTest)
#include "export_matches_window.moc"
