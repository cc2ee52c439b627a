// "Print Help" and "Page Setup", printed for real to PDF files and read back: numbered pages with one
// stamp each, blocks of whole lines at their place, the kept page setup and the help window.

#include "info/Help.h"
#include "print/HelpPrint.h"
#include "settings/Module1.h"
#include "support/FakeOutside.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/Patience.h"
#include "support/Pdf.h"
#include "support/TestEnvironment.h"

#include <QLocale>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

#include <optional>

namespace {

// One help print: its file, and the page layout the print dialog opened with.
struct Printed {
    // Path of the PDF that this print wrote.
    QString file;
    // Taken inside the dialog callback, after the optional resolution and paper are applied and
    // before the printer is switched to PDF output.
    QPageLayout layout;
    // Derived from layout after printHelp returns.
    QRectF area; // the printable area, in points of the page
};

// The body lines of a page: the words "Line" and a number, top to bottom, with their boxes.
struct BodyLine {
    // Parsed with toInt from the word after "Line", so a word that is not a number gives 0.
    int number;
    // The union of the "Line" word's box and the number's box.
    QRectF box;
};

// Scans neighbouring word pairs; the bound i + 1 < size keeps words[i + 1] valid, so a trailing
// "Line" with nothing after it is dropped. Footer words such as "page" and "1" never start a pair,
// so only body lines are returned.
QList<BodyLine> bodyLines(const QList<PdfWord> &words)
{
    QList<BodyLine> lines;
    for (qsizetype i = 0; i + 1 < words.size(); ++i)
        if (words[i].text == QLatin1String("Line"))
            lines.append({words[i + 1].text.toInt(), words[i].box.united(words[i + 1].box)});
    return lines;
}

// Every print but one happens at this time, and the test runs in German: the stamp is the short time and date.
const QDateTime printTime(QDate(2026, 12, 13), QTime(14, 5));
// Has to equal printTime written in the German short format that initTestCase makes the default;
// changing either one means changing the other.
const QString printStamp = QStringLiteral("14:05, 13.12.26");

} // namespace

// Each test slot drives printHelp or runPageSetup through fake's dialog callbacks, then reads the
// written PDF back with the Pdf helpers to check pages, positions, fonts and stamps.
class PrintHelpTest : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    // Its callbacks, clock and recorded calls are reset in init before every test.
    FakeOutside fake;
    QTemporaryDir dir;
    // Never reset, so each printNow in the run gets a new file name (help-1.pdf, help-2.pdf, ...)
    // and no earlier PDF is overwritten.
    int printCount = 0;

    // "Print Help", confirming the print dialog into a new file (at `resolution` dots per inch, on `paper`,
    // if given).
    Printed printNow(int resolution = 0, const QPageLayout &paper = {})
    {
        Printed printed;
        printed.file = dir.filePath(QStringLiteral("help-%1.pdf").arg(++printCount));
        // printed is captured by reference; this works because printHelp runs the dialog before
        // returning, while printed is still alive.
        fake.onPrintDialog = [&printed, resolution, paper](QPrinter &printer) {
            // 0 leaves the printer's own resolution in place.
            if (resolution)
                printer.setResolution(resolution);
            // The default, invalid layout leaves the printer's paper in place.
            if (paper.isValid())
                printer.setPageLayout(paper);
            printed.layout = printer.pageLayout();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed.file);
            return true;
        };
        printHelp();
        // Cleared so a later printHelp cannot call this callback, which refers to a local that no
        // longer exists.
        fake.onPrintDialog = nullptr;
        // If the dialog was never shown, layout keeps its default and the area comes out empty.
        printed.area = printed.layout.paintRectPoints();
        return printed;
    }

    // The help window showing `lines` numbered lines in a 16-pixel serif, one paragraph each.
    static void showNumberedLines(int lines)
    {
        // showWindow opens the help window if needed, so the text can be replaced even after
        // closeHelp.
        QTextEdit *text = Help::showWindow().EditField1;
        QFont font(QStringLiteral("DejaVu Serif"));
        // A fixed pixel size keeps the line pitch predictable, which the page and block counts in
        // the data rows depend on.
        font.setPixelSize(16);
        text->setFont(font);
        QStringList content;
        for (int i = 1; i <= lines; ++i)
            content << QStringLiteral("Line %1").arg(i);
        // Joined with newlines, each "Line N" becomes a paragraph of its own, which bodyLines then
        // reads back as one number.
        text->setPlainText(content.join(QLatin1Char('\n')));
    }

    static void closeHelp()
    {
        // existing() is null when no help window is open, so closing is skipped then.
        if (Help *help = Help::existing())
            help->close();
    }

    // A page setup confirmed through "Page Setup": US Legal, 12 mm margins all round (room for the whole
    // 540-point base page).
    void storeLegalSetup()
    {
        // Returning true confirms the dialog, so runPageSetup stores the layout in
        // Module1.PageSetUp.
        fake.onPageSetup = [](QPrinter &printer) {
            printer.setPageSize(QPageSize(QPageSize::Legal));
            printer.setPageOrientation(QPageLayout::Portrait);
            // 12 mm is about 34 points, which leaves 612 - 68 = 544 points of width for the
            // 540-point page.
            printer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
            return true;
        };
        runPageSetup();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // The stamp is written in the default locale, so this has to be set before any print for
        // printStamp to match.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void init()
    {
        fake.onPrintDialog = nullptr;
        fake.onPageSetup = nullptr;
        // Restored each time because eachPrintTakesItsOwnStamp moves the clock on.
        fake.clock = printTime;
        fake.calls.clear();
        fake.pageSetupDialogs = 0;
        // Cleared so that a page setup stored by one test does not change the paper of the next.
        Module1.PageSetUp.clear();
    }

    void pagesAreNumberedWithOneStamp_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("pages");
        // 16-pixel lines are 17 to 20 points apart: 20 lines fit one 672-point block, 90 need three.
        QTest::newRow("one page") << 20 << 1;
        // At 20 points a page holds 33 lines and at 17 points 39, so 90 lines take three pages
        // either way.
        QTest::newRow("three blocks") << 90 << 3;
    }
    void pagesAreNumberedWithOneStamp()
    {
        QFETCH(int, lines);
        QFETCH(int, pages);
        showNumberedLines(lines);
        const Printed printed = printNow();

        // An exact count, so one page too many or too few fails here before any text is read.
        QCOMPARE(Pdf::pageCount(printed.file), pages);
        QList<int> numbers;
        for (int page = 1; page <= pages; ++page) {
            const QString text = Pdf::text(printed.file, page);
            // \b keeps words that merely contain "page" from matching, so this counts footers
            // only.
            QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\bpage \\d+\\b"))), 1);
            // The trailing space keeps "page 1" from matching the start of "page 10" and the like.
            QVERIFY(text.contains(QStringLiteral("page %1 ").arg(page)));
            QCOMPARE(text.count(printStamp), 1);
            // Collected page by page, so the list is in print order.
            for (const BodyLine &line : bodyLines(Pdf::words(printed.file, page)))
                numbers << line.number;
        }
        // Every line once, in order, none cut between two pages.
        QList<int> all;
        for (int i = 1; i <= lines; ++i)
            all << i;
        // Equal to 1..lines only if no line is lost, repeated or moved.
        QCOMPARE(numbers, all);
    }

    void blocksHoldAsManyWholeLinesAsFit_data()
    {
        QTest::addColumn<bool>("storedSetup");
        QTest::addColumn<qreal>("blockHeight");
        // Each row gives the expected block height: with no page setup, and with the Legal setup
        // stored through storeLegalSetup.
        QTest::newRow("no page setup") << false << 672.0;
        QTest::newRow("stored page setup") << true << 600.0;
    }
    void blocksHoldAsManyWholeLinesAsFit()
    {
        QFETCH(bool, storedSetup);
        QFETCH(qreal, blockHeight);
        if (storedSetup) {
            storeLegalSetup();
            // Checks that the setup was stored, so the print really starts from it.
            QVERIFY(!Module1.PageSetUp.isEmpty());
        }
        showNumberedLines(90);
        const Printed printed = printNow();
        if (storedSetup) {
            // The stored paper and margins were on the printer the dialog opened with.
            QCOMPARE(printed.layout.pageSize().id(), QPageSize::Legal);
            QCOMPARE(printed.layout.margins(QPageLayout::Millimeter), QMarginsF(12, 12, 12, 12));
            // US Legal is 8.5 by 14 inches, which is 612 by 1008 points.
            QCOMPARE(Pdf::pageSize(printed.file, 1), QSizeF(612, 1008));
        }

        const int pages = Pdf::pageCount(printed.file);
        QVERIFY(pages >= 3);
        // With 12 mm margins the area starts at about 34 points, so the block spans roughly 70 to
        // 670 points with the 600-point height.
        const qreal blockTop = printed.area.top() + 36;
        const qreal blockBottom = blockTop + blockHeight;
        // Stops before the last page, which may be only partly filled.
        for (int page = 1; page < pages; ++page) {
            const QList<BodyLine> lines = bodyLines(Pdf::words(printed.file, page));
            // At least three lines are needed so the pitch is measured between full body lines.
            QVERIFY(lines.size() > 2);
            // The distance between the tops of the first two lines, used as the height one more
            // line would take.
            const qreal pitch = lines[1].box.top() - lines[0].box.top();
            QVERIFY(qAbs(lines.first().box.top() - blockTop) < 1);
            QVERIFY(qAbs(lines.first().box.left() - (printed.area.left() + 36)) < 1);
            // Full pages: the last line ends inside the block and one more would not have fitted.
            QVERIFY(lines.last().box.bottom() <= blockBottom + 0.5);
            QVERIFY(lines.last().box.bottom() + pitch > blockBottom);
        }
    }

    void footerStandsAtItsPlaceWhateverTheResolution_data()
    {
        QTest::addColumn<int>("resolution");
        // 0 tells printNow to keep whatever resolution the printer already had.
        QTest::newRow("printer's own") << 0;
        QTest::newRow("300 dpi") << 300;
        QTest::newRow("72 dpi") << 72;
    }
    void footerStandsAtItsPlaceWhateverTheResolution()
    {
        QFETCH(int, resolution);
        showNumberedLines(3);
        const Printed printed = printNow(resolution);
        const QList<PdfWord> words = Pdf::words(printed.file, 1);
        // Returns the first box whose text matches exactly, or a null rectangle when there is
        // none, which the check below catches.
        const auto word = [&words](const QString &text) {
            for (const PdfWord &w : words)
                if (w.text == text)
                    return w.box;
            return QRectF();
        };
        // The footer positions are counted from the printable area's top-left corner, not from the
        // paper's.
        const QPointF origin = printed.area.topLeft();
        const QRectF page = word(QStringLiteral("page"));
        // pdftotext splits words at spaces, so the stamp's first word keeps its comma.
        const QRectF stamp = word(QStringLiteral("14:05,"));
        QVERIFY(!page.isNull() && !stamp.isNull());
        // The page number stands 40 points in and the stamp 100 points in, each to within one
        // point.
        QVERIFY(qAbs(page.left() - (origin.x() + 40)) < 1);
        QVERIFY(qAbs(stamp.left() - (origin.x() + 100)) < 1);
        // Baseline at 720: the box reaches a little below it, by the font's descent.
        for (const QRectF &box : {page, stamp}) {
            // The box has to rise more than six points above the baseline, so it cannot be only a
            // descender.
            QVERIFY(box.top() < origin.y() + 720 - 6);
            QVERIFY(box.bottom() > origin.y() + 720);
            QVERIFY(box.bottom() < origin.y() + 720 + 4);
            // 10-point type: a line box of a little more than 10 points.
            QVERIFY(box.height() > 10 && box.height() < 13);
        }
        // The footer has to use the regular Liberation Sans face, and no bold face may appear in
        // the file.
        QVERIFY(Pdf::fonts(printed.file).contains(QStringLiteral("LiberationSans")));
        QVERIFY(!Pdf::fonts(printed.file).contains(QStringLiteral("Bold")));
    }

    void smallPrintableAreaScalesTheWholePage_data()
    {
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::addColumn<bool>("storedSetup");
        QTest::addColumn<bool>("scaled");
        // Only the landscape rows expect the page to shrink; the portrait papers hold the page at
        // full size.
        QTest::newRow("A4 portrait") << QPageSize::A4 << QPageLayout::Portrait << false << false;
        QTest::newRow("Letter portrait") << QPageSize::Letter << QPageLayout::Portrait << false << false;
        QTest::newRow("A4 landscape, stored setup") << QPageSize::A4 << QPageLayout::Landscape << true << true;
        QTest::newRow("Letter landscape") << QPageSize::Letter << QPageLayout::Landscape << false << true;
    }
    void smallPrintableAreaScalesTheWholePage()
    {
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(QPageLayout::Orientation, orientation);
        QFETCH(bool, storedSetup);
        QFETCH(bool, scaled);
        // The 10 mm margins apply to every row, and the same layout serves both the stored setup
        // and the print dialog.
        const QPageLayout layout(QPageSize(paper), orientation, QMarginsF(10, 10, 10, 10));
        if (storedSetup) {
            // setPageLayout returns false when the printer rejects the layout, and that result
            // also decides whether the setup counts as confirmed.
            fake.onPageSetup = [&layout](QPrinter &printer) { return printer.setPageLayout(layout); };
            runPageSetup();
            QVERIFY(!Module1.PageSetUp.isEmpty());
        }
        showNumberedLines(45);
        const Printed printed = printNow(0, layout);
        // The dialog's paper reached the printer with its orientation intact.
        QCOMPARE(printed.layout.orientation(), orientation);

        // All four rows split the 45 lines over exactly two pages.
        QCOMPARE(Pdf::pageCount(printed.file), 2);
        QList<int> numbers;
        for (int page = 1; page <= 2; ++page) {
            const QList<PdfWord> words = Pdf::words(printed.file, page);
            QRectF footer;
            // A word's box reaches the font's full descent below its baseline, give or take pdftotext's rounding.
            const QRectF area = printed.area.adjusted(-0.1, -0.1, 0.1, 0.1);
            for (const PdfWord &word : words) {
                QVERIFY2(area.contains(word.box),
                         qPrintable(QStringLiteral("'%1' at %2,%3 to %4,%5")
                                        .arg(word.text)
                                        .arg(word.box.left())
                                        .arg(word.box.top())
                                        .arg(word.box.right())
                                        .arg(word.box.bottom())));
                // If no "page" word is found, footer stays null, the scale comes out negative and
                // the check below fails.
                if (word.text == QLatin1String("page"))
                    footer = word.box;
            }
            QVERIFY(Pdf::text(printed.file, page).contains(QStringLiteral("page %1 ").arg(page)));
            // Text and footer scaled together: the footer stands 40 points in, the text 36 points down, times
            // the one scale.
            const qreal scale = (footer.left() - printed.area.left()) / 40;
            QVERIFY2(scaled ? scale > 0.75 && scale < 0.99 : qAbs(scale - 1) < 0.02,
                     qPrintable(QString::number(scale)));
            const QList<BodyLine> lines = bodyLines(words);
            QVERIFY(!lines.isEmpty());
            // The text starts 36 points in at full size, so with the same scale both offsets
            // shrink together with the footer.
            QVERIFY(qAbs(lines.first().box.top() - (printed.area.top() + 36 * scale)) < 1);
            QVERIFY(qAbs(lines.first().box.left() - (printed.area.left() + 36 * scale)) < 1);
            for (const BodyLine &line : lines)
                numbers << line.number;
        }
        QList<int> all;
        for (int i = 1; i <= 45; ++i)
            all << i;
        // All 45 lines across both pages, each once and in order.
        QCOMPARE(numbers, all);
    }

    void emptyTextGivesOnlyTheFooter()
    {
        Help::showWindow().EditField1->clear();
        const Printed printed = printNow();
        QCOMPARE(Pdf::pageCount(printed.file), 1);
        // simplified() turns the layout spacing into single spaces, so the whole page must be the
        // footer and nothing else.
        QCOMPARE(Pdf::text(printed.file, 1).simplified(), QStringLiteral("page 1 ") + printStamp);
    }

    void eachPrintTakesItsOwnStamp()
    {
        showNumberedLines(90);
        const Printed first = printNow();
        // The clock is moved only between the two prints, so each file has to carry the time of
        // its own print.
        fake.clock = QDateTime(QDate(2027, 1, 22), QTime(17, 22));
        const Printed second = printNow();
        // 90 lines fill three pages, so every page of both files is checked.
        for (int page = 1; page <= 3; ++page) {
            QVERIFY(Pdf::text(first.file, page).contains(printStamp));
            QVERIFY(Pdf::text(second.file, page).contains(QStringLiteral("17:22, 22.01.27")));
        }
    }

    void opensTheHelpWindowWhenClosed()
    {
        closeHelp();
        // Waits until the window is really gone, so that printHelp below has to open it again.
        QTRY_VERIFY_WITH_TIMEOUT(!Help::existing(), EventBound);
        const Printed printed = printNow();
        Help *help = Help::existing();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        // The page starts with the help window's own text, not with numbered lines left over from
        // earlier tests.
        QVERIFY(Pdf::text(printed.file, 1)
                    .simplified()
                    .startsWith(QStringLiteral("This application was developed to make quillbrook.")));
    }

    void wrappedParagraphsLoseAndRepeatNothing()
    {
        // Long paragraphs of numbered words: page breaks fall inside them, between two of their lines.
        QTextEdit *text = Help::showWindow().EditField1;
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(16);
        text->setFont(font);
        QStringList paragraphs;
        int count = 0;
        // Five paragraphs of 250 words give w1 to w1250, each paragraph long enough to run across
        // a page break.
        for (int paragraph = 0; paragraph < 5; ++paragraph) {
            QStringList words;
            for (int i = 0; i < 250; ++i)
                words << QStringLiteral("w%1").arg(++count);
            paragraphs << words.join(QLatin1Char(' '));
        }
        text->setPlainText(paragraphs.join(QLatin1Char('\n')));
        const Printed printed = printNow();

        const int pages = Pdf::pageCount(printed.file);
        QVERIFY(pages >= 3);
        QList<int> numbers;
        for (int page = 1; page <= pages; ++page)
            for (const PdfWord &word : Pdf::words(printed.file, page))
                if (word.text.startsWith(QLatin1Char('w')))
                    numbers << word.text.mid(1).toInt();
        // The count catches a lost or doubled line, and the loop below checks the order.
        QCOMPARE(numbers.size(), count);
        for (int i = 0; i < count; ++i)
            QCOMPARE(numbers[i], i + 1);
    }

    void unwritableOutputIsTold_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qint64>("sizeLimit"); // 0: none
        QTest::addColumn<QString>("why");
        QTest::newRow("folder is a file")
            << QStringLiteral("plain.txt/help.pdf") << qint64(0) << QStringLiteral("could not be written.");
        QTest::newRow("disk full") << QStringLiteral("full.pdf") << qint64(4096)
                                   << QStringLiteral("could not be written completely. Is the disk full?");
    }
    void unwritableOutputIsTold()
    {
        QFETCH(QString, file);
        QFETCH(qint64, sizeLimit);
        QFETCH(QString, why);
        // An empty file named plain.txt sits where the folder row expects a folder.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("plain.txt")), QByteArray()));
        showNumberedLines(90);
        const QString path = dir.filePath(file);
        // init does not clear the messages, so they are cleared here to leave only this print's
        // message.
        fake.messages.clear();
        fake.onPrintDialog = [path](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        };
        {
            // The limit is set only in rows with a nonzero size and lives only for this inner
            // block, around printHelp.
            std::optional<FileSizeLimit> limit;
            if (sizeLimit)
                limit.emplace(rlim_t(sizeLimit));
            printHelp();
        }

        QCOMPARE(fake.messages.size(), 1);
        const QString message = fake.messages.first();
        // The message has to name the path the dialog chose and end with the reason given in the
        // row.
        QVERIFY2(message.startsWith(QLatin1String("The help was not printed: the file \"") + path)
                     && message.endsWith(why),
                 qPrintable(message));
    }

    void cancelPrintsNothing()
    {
        closeHelp();
        QTRY_VERIFY_WITH_TIMEOUT(!Help::existing(), EventBound);
        // init leaves onPrintDialog null, and the print-dialog call is the only one recorded; no
        // help window is opened.
        printHelp();
        QCOMPARE(fake.calls, QStringList{QStringLiteral("print-dialog")});
        QVERIFY(!Help::existing());
    }

    void pageSetupConfirmedIsKeptAndRestored()
    {
        fake.onPageSetup = [](QPrinter &printer) {
            printer.setPageSize(QPageSize(QPageSize::A5));
            printer.setPageOrientation(QPageLayout::Landscape);
            printer.setPageMargins(QMarginsF(12, 8, 6, 4), QPageLayout::Millimeter);
            return true;
        };
        // The first dialog is confirmed, so its A5 landscape layout and margins are stored.
        runPageSetup();
        const QString stored = Module1.PageSetUp;
        QVERIFY(!stored.isEmpty());

        // The next dialog opens on the confirmed layout; cancelling it keeps the stored text.
        QPageLayout offered;
        // Records the layout this dialog opens with, changes the orientation, then cancels.
        fake.onPageSetup = [&offered](QPrinter &printer) {
            offered = printer.pageLayout();
            printer.setPageOrientation(QPageLayout::Portrait);
            return false;
        };
        runPageSetup();
        // After the cancel the stored text must be unchanged, and the portrait orientation must
        // not have been kept.
        QCOMPARE(Module1.PageSetUp, stored);
        QCOMPARE(offered.pageSize().id(), QPageSize::A5);
        QCOMPARE(offered.orientation(), QPageLayout::Landscape);
        QCOMPARE(offered.margins(QPageLayout::Millimeter), QMarginsF(12, 8, 6, 4));
        // init sets the count to zero, so this is exactly the two runPageSetup calls in this test.
        QCOMPARE(fake.pageSetupDialogs, 2);
    }

    void pageSetupCancelledFirstStoresNothing()
    {
        fake.onPageSetup = [](QPrinter &printer) {
            printer.setPageOrientation(QPageLayout::Landscape);
            return false;
        };
        runPageSetup();
        // init cleared PageSetUp, so it must still be empty after a cancelled first dialog.
        QVERIFY(Module1.PageSetUp.isEmpty());
    }
};

// QTEST_MAIN creates the application and runs the private slots; the moc include below is needed
// because the Q_OBJECT class is defined in this file.
QTEST_MAIN(PrintHelpTest)
#include "print_help.moc"
