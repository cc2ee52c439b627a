// "Print Sheet", printed for real to PDF files and read back: one page showing the sheet as captured, a
// new deal after a confirmed print only, and never the help's page setup.

#include "print/PageSetupText.h"
#include "print/SheetPrint.h"
#include "settings/Module1.h"
#include "sheet/MyOverlay1.h"
#include "sheet/Pictures.h"
#include "sheet/SheetPainter.h"
#include "sheet/Window2.h"
#include "support/FakeOutside.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/Images.h"
#include "support/Patience.h"
#include "support/Pdf.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QPainter>
#include <QPrinter>
#include <QTest>

#include <optional>

class PrintCaptureTest : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    FakeOutside fake;
    SeededRandom random{2026};
    QComboBox backgroundBox;
    QTemporaryDir dir;

    Window2 &sheet() { return Window2::instance(); }
    MyOverlay1 &overlay() { return *Module1.o; }
    QString pdf(const QString &name) const { return dir.filePath(name + QStringLiteral(".pdf")); }

    // Pictures are compared at half size, where a pixel of difference in where an edge falls after the
    // stretch no longer counts, while a different number in a cell still does.
    static QImage half(const QImage &image)
    {
        return image.scaled(QSize(575, 748) / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    // The printed page's printable area (in points) at half sheet size. Drawn eight times as fine first, so
    // that poppler's unsmoothed scaling of the picture (a retina capture is about as fine as the page at that
    // size) averages out.
    static QImage printedArea(const QString &file, const QRectF &area)
    {
        return Pdf::rasterise(file, 1, area, QSize(575, 748) / 2, 8);
    }

    // Confirms the print dialog into `file`, remembering the printable area it offered, in points.
    void confirmInto(const QString &file, QRectF *area, QPageLayout *layout = nullptr)
    {
        fake.onPrintDialog = [file, area, layout](QPrinter &printer) {
            if (layout)
                *layout = printer.pageLayout();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            *area = printer.pageLayout().paintRectPoints();
            return true;
        };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        Pictures::setResourceFolder(qEnvironmentVariable("QUILLBROOK_TEST_RESOURCES"));
        setSheetRandom(&random);
        QVERIFY(QTest::qWaitForWindowExposed(&sheet(), EventBound));
        backgroundBox.addItems(Pictures::backgroundNames());
        backgroundBox.setCurrentText(QStringLiteral("Water"));
        sheet().setBackgroundBox(&backgroundBox);
        Module1.FreeSPicture = QStringLiteral("Toy");
        sheet().DoRefresh();
        QVERIFY(!sheet().backdrop().isNull());
        sheet().Timer1_Action();
        QTRY_VERIFY_WITH_TIMEOUT(overlay().isVisible() && overlay().drawCount() > 0, EventBound);
    }

    void init()
    {
        fake.onPrintDialog = nullptr;
        fake.printToPdf.clear();
        fake.calls.clear();
        fake.messages.clear();
        fake.waits.clear();
        Module1.PageSetUp.clear();
    }

    void cleanupTestCase() { setSheetRandom(nullptr); }

    void captureIsTheSheetAsShown()
    {
        const QImage capture = captureSheet(sheet(), false);
        QCOMPARE(capture.size(), QSize(575, 748));

        // The same sheet painted independently: backdrop, titles, cells, pictures and the overlay's numbers.
        QImage expected(575, 748, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            SheetPainter::paintSheet(painter, sheet().look(), overlay().sheet());
        }
        QVERIFY(meanDifference(capture, expected) < 1.0);
    }

    void retinaCaptureIsTwiceAsLarge()
    {
        const QImage normal = captureSheet(sheet(), false);
        const QImage retina = captureSheet(sheet(), true);
        QCOMPARE(retina.size(), QSize(1150, 1496));
        QCOMPARE(retina.devicePixelRatio(), 2.0);
        QImage reduced = retina.scaled(575, 748, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        reduced.setDevicePixelRatio(1);
        QVERIFY(meanDifference(reduced, normal) < 4.0);
    }

    void confirmedPrintIsTheCaptureOnOnePage_data()
    {
        QTest::addColumn<bool>("retina");
        QTest::newRow("normal") << false;
        QTest::newRow("retina") << true;
    }
    void confirmedPrintIsTheCaptureOnOnePage()
    {
        QFETCH(bool, retina);
        const QImage before = captureSheet(sheet(), false);
        const BingoSheet dealt = overlay().sheet();
        const int draws = overlay().drawCount();
        const QString file = pdf(QStringLiteral("confirmed-%1").arg(retina));
        QRectF area;
        confirmInto(file, &area);

        printSheet(retina);

        QCOMPARE(fake.waits, (QList<int>{100, 100}));
        QCOMPARE(fake.calls, QStringList{QStringLiteral("print-dialog")});
        QCOMPARE(Pdf::pageCount(file), 1);
        // A new sheet after the print, while the page holds the numbers from before it.
        QCOMPARE(overlay().drawCount(), draws + 1);
        QVERIFY(overlay().sheet() != dealt);
        const QImage printed = printedArea(file, area);
        const double toBefore = meanDifference(printed, half(before));
        const double toAfter = meanDifference(printed, half(captureSheet(sheet(), false)));
        QVERIFY(toBefore < 6.0);
        QVERIFY(toAfter > 2 * toBefore);
    }

    void printFillsThePrintableArea()
    {
        // Whatever paper the user picks, the sheet is stretched over all of it, distorted if need be.
        const QString file = pdf(QStringLiteral("landscape"));
        const QImage before = captureSheet(sheet(), false);
        QRectF area;
        fake.onPrintDialog = [&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setPageOrientation(QPageLayout::Landscape);
            area = printer.pageLayout().paintRectPoints();
            return true;
        };
        printSheet(false);
        QVERIFY(area.width() > area.height());
        const QImage page = Pdf::render(file, 1, 72);
        QVERIFY(meanDifference(printedArea(file, area), half(before)) < 6.0);
        // Nothing but the sheet: the margins around the printable area stay blank.
        QCOMPARE(page.pixel(1, 1), qRgb(255, 255, 255));
        QCOMPARE(page.pixel(page.width() - 2, page.height() - 2), qRgb(255, 255, 255));
    }

    void cancelPrintsNothingAndKeepsTheNumbers()
    {
        const BingoSheet dealt = overlay().sheet();
        const int draws = overlay().drawCount();
        printSheet(false);
        QCOMPARE(fake.calls, QStringList{QStringLiteral("print-dialog")});
        QCOMPARE(overlay().drawCount(), draws);
        QVERIFY(overlay().sheet() == dealt);
    }

    void unwritableOutputIsToldAndKeepsTheNumbers_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qint64>("sizeLimit"); // 0: none
        QTest::addColumn<QString>("why");
        QTest::newRow("missing folder") << QStringLiteral("missing-folder/sheet.pdf") << qint64(0)
                                        << QStringLiteral("could not be written.");
        QTest::newRow("folder is a file")
            << QStringLiteral("plain.txt/sheet.pdf") << qint64(0) << QStringLiteral("could not be written.");
        QTest::newRow("disk full") << QStringLiteral("full.pdf") << qint64(4096)
                                   << QStringLiteral("could not be written completely. Is the disk full?");
    }
    void unwritableOutputIsToldAndKeepsTheNumbers()
    {
        QFETCH(QString, file);
        QFETCH(qint64, sizeLimit);
        QFETCH(QString, why);
        QVERIFY(writeFile(dir.filePath(QStringLiteral("plain.txt")), QByteArray()));
        const BingoSheet dealt = overlay().sheet();
        const int draws = overlay().drawCount();
        fake.printToPdf = dir.filePath(file);
        {
            std::optional<FileSizeLimit> limit;
            if (sizeLimit)
                limit.emplace(rlim_t(sizeLimit));
            printSheet(false);
        }

        QCOMPARE(fake.messages.size(), 1);
        const QString message = fake.messages.first();
        QVERIFY2(message.startsWith(QLatin1String("The sheet was not printed: the file \"") + fake.printToPdf)
                     && message.endsWith(why),
                 qPrintable(message));
        QCOMPARE(overlay().drawCount(), draws);
        QVERIFY(overlay().sheet() == dealt);
    }

    void pageSetupNeverReachesTheSheet()
    {
        QPrinter landscapeA5(QPrinter::HighResolution);
        landscapeA5.setOutputFormat(QPrinter::PdfFormat);
        landscapeA5.setPageSize(QPageSize(QPageSize::A5));
        landscapeA5.setPageOrientation(QPageLayout::Landscape);
        Module1.PageSetUp = pageSetupText(landscapeA5);

        QPrinter plain(QPrinter::HighResolution);
        plain.setOutputFormat(QPrinter::PdfFormat);
        const QSizeF defaultPage = plain.pageLayout().fullRectPoints().size();
        QVERIFY(defaultPage != landscapeA5.pageLayout().fullRectPoints().size());

        const QString file = pdf(QStringLiteral("with-setup"));
        QRectF area;
        QPageLayout offered;
        confirmInto(file, &area, &offered);
        printSheet(false);
        QVERIFY(offered.isEquivalentTo(plain.pageLayout()));
        const QSizeF printed = Pdf::pageSize(file, 1);
        QVERIFY(qAbs(printed.width() - defaultPage.width()) < 1);
        QVERIFY(qAbs(printed.height() - defaultPage.height()) < 1);
    }
};

QTEST_MAIN(PrintCaptureTest)
#include "print_capture.moc"
