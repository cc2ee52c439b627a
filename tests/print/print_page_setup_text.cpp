// The kept page setup text: what it restores, and what it does with a text it did not write.

#include "print/PageSetupText.h"

#include <QPageSize>
#include <QPrinter>
#include <QTest>

// Checks the text form of a page setup two ways: as a round trip through encodePageSetup and
// decodePageSetup, and on real QPrinter objects through pageSetupText and applyPageSetupText.
class PrintPageSetupTextTest : public QObject
{
    Q_OBJECT

private slots:
    void restoresTheLayout_data()
    {
        // The rows cover all four units (millimetres, inches, points and didot), both
        // orientations, a named printer and a custom paper size.
        QTest::addColumn<QPageLayout>("layout");
        QTest::addColumn<QString>("printerName");
        QTest::newRow("A5 landscape, mm") << QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                                                         QMarginsF(12.5, 7, 3.25, 20), QPageLayout::Millimeter)
                                          << QString();
        // This printer name holds a space and an '=', so the round trip must bring back a name
        // that contains the separator character unchanged.
        QTest::newRow("Letter portrait, inches, named printer") << QPageLayout(
            QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0.5, 1, 0.5, 1), QPageLayout::Inch)
                                                                << QStringLiteral("Office = Laser 2");
        QTest::newRow("custom paper in points")
            << QPageLayout(QPageSize(QSizeF(300, 451.5), QPageSize::Point, QStringLiteral("Ticket")),
                           QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point)
            << QString();
        QTest::newRow("legal, didot") << QPageLayout(QPageSize(QPageSize::Legal), QPageLayout::Landscape,
                                                     QMarginsF(10, 11, 12, 13), QPageLayout::Didot)
                                      << QString();
    }
    void restoresTheLayout()
    {
        QFETCH(QPageLayout, layout);
        QFETCH(QString, printerName);
        // The layout is encoded and then decoded straight back. An empty optional means the
        // decoder refused its own text.
        const std::optional<PageSetup> restored = decodePageSetup(encodePageSetup({layout, printerName}));
        QVERIFY(restored);
        QCOMPARE(restored->printerName, printerName);
        // The size id is compared first, and then equivalence, because two custom sizes share the
        // same id and differ only in their dimensions.
        QCOMPARE(restored->layout.pageSize().id(), layout.pageSize().id());
        QVERIFY(restored->layout.pageSize().isEquivalentTo(layout.pageSize()));
        QCOMPARE(restored->layout.orientation(), layout.orientation());
        QCOMPARE(restored->layout.units(), layout.units());
        // The margins are compared exactly in the layout's own units, so fractions such as 12.5
        // and 3.25 mm must survive without rounding.
        QCOMPARE(restored->layout.margins(), layout.margins());
        QVERIFY(restored->layout.isEquivalentTo(layout));
    }

    void rejectsForeignText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("words") << QStringLiteral("landscape please");
        // Each row below is a complete text except for one missing or spoiled field: no
        // orientation, an unknown unit, three margins instead of four, or no paper-size line. Any
        // one of these must make the whole text fail rather than fall back to a default.
        QTest::newRow("no orientation") << QStringLiteral(
            "printer=\npaper=A4\npaper-size=210 297 mm\nmargins=1 1 1 1 mm");
        QTest::newRow("bad unit") << QStringLiteral(
            "printer=\npaper=A4\npaper-size=210 297 furlong\norientation=portrait\nmargins=1 1 1 1 mm");
        QTest::newRow("three margins") << QStringLiteral(
            "printer=\npaper=A4\npaper-size=210 297 mm\norientation=portrait\nmargins=1 1 1 mm");
        QTest::newRow("no paper size") << QStringLiteral(
            "printer=\npaper=A4\norientation=portrait\nmargins=1 1 1 1 mm");
    }
    void rejectsForeignText()
    {
        QFETCH(QString, text);
        QVERIFY(!decodePageSetup(text));
    }

    void appliesToAPrinter()
    {
        // PDF output lets the layout be set and read back without any installed printer.
        QPrinter source(QPrinter::HighResolution);
        source.setOutputFormat(QPrinter::PdfFormat);
        source.setPageSize(QPageSize(QPageSize::A5));
        source.setPageOrientation(QPageLayout::Landscape);
        source.setPageMargins(QMarginsF(15, 10, 5, 25), QPageLayout::Millimeter);
        // The text is taken from the printer's current layout, after all four settings above have
        // been made.
        const QString text = pageSetupText(source);

        QPrinter target(QPrinter::HighResolution);
        target.setOutputFormat(QPrinter::PdfFormat);
        applyPageSetupText(target, text);
        QVERIFY(target.pageLayout().isEquivalentTo(source.pageLayout()));
        // The margins are read in millimetres, the unit they were set in, so the exact values can
        // be compared.
        QCOMPARE(target.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(15, 10, 5, 25));
        QCOMPARE(target.pageLayout().pageSize().id(), QPageSize::A5);
        QCOMPARE(target.pageLayout().orientation(), QPageLayout::Landscape);
    }

    void unknownPrinterStillGetsTheLayout()
    {
        // A printer named at setup time may be gone by the time of printing.
        PageSetup setup{QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(5, 6, 7, 8),
                                    QPageLayout::Millimeter),
                        QStringLiteral("Printer that left the office")};
        QPrinter printer(QPrinter::HighResolution);
        // No output format is set here. The layout must still be applied even though no printer
        // with the saved name can be found.
        applyPageSetupText(printer, encodePageSetup(setup));
        QVERIFY(printer.pageLayout().isEquivalentTo(setup.layout));
    }

    void foreignTextLeavesThePrinterAlone()
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QPageLayout before = printer.pageLayout();
        // A lone orientation line is not a full setup text, so none of it may reach the printer,
        // not even the orientation.
        applyPageSetupText(printer, QStringLiteral("orientation=landscape"));
        QVERIFY(printer.pageLayout().isEquivalentTo(before));
        QCOMPARE(printer.pageLayout().orientation(), before.orientation());
    }
};

QTEST_MAIN(PrintPageSetupTextTest)
#include "print_page_setup_text.moc"
