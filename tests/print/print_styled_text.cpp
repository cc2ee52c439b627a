// The block walk of help printing, on plain documents: whole lines per block, every line once, no blank
// trailing block.

#include "print/StyledTextPrinter.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextDocument>
#include <QtMath>

// Drives StyledTextPrinter over plain documents, checking the lines each block holds, where blocks
// lie and what drawing leaves on an image.
class PrintStyledTextTest : public QObject
{
    Q_OBJECT

private:
    // `lines` one-line paragraphs in a 20-pixel font, each line as tall as every other.
    static std::unique_ptr<QTextDocument> paragraphs(int lines, const QString &tail = QString())
    {
        // A fixed 20-pixel font keeps every line the same height, which the line-height arithmetic
        // in the tests depends on.
        auto document = std::make_unique<QTextDocument>();
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(20);
        document->setDefaultFont(font);
        QStringList text;
        for (int i = 1; i <= lines; ++i)
            text << QStringLiteral("Line %1").arg(i);
        // The tail is added after the last line with no separator between them, so a tail of
        // newlines becomes trailing empty paragraphs.
        document->setPlainText(text.join(QLatin1Char('\n')) + tail);
        return document;
    }

    static QImage page() { return QImage(600, 800, QImage::Format_ARGB32_Premultiplied); }

    // Walks the whole text in blocks of `height`, drawing each; returns the line count of each block.
    static QList<int> walk(StyledTextPrinter &printer, qreal height)
    {
        QImage image = page();
        QPainter painter(&image);
        QList<int> counts;
        // The limit of 1000 blocks stops a printer that never reaches its end from hanging the
        // test. Each block is measured with nextBlock and then drawn, and drawing is what the
        // other tests show moves the printer on.
        while (!printer.atEnd() && counts.size() < 1000) {
            const StyledTextPrinter::Block block = printer.nextBlock(height);
            counts << block.lineCount;
            printer.drawBlock(painter, QPointF(36, 36), height);
        }
        return counts;
    }

private slots:
    void blocksHoldWholeLines_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<qreal>("blockHeight");
        // With 37 lines and blocks of 95 pixels, a line height of 24 would give int(95 / 24) = 3
        // lines per block: twelve full blocks and a last block of one line.
        QTest::newRow("one block") << 5 << 672.0;
        QTest::newRow("many blocks") << 100 << 672.0;
        QTest::newRow("short blocks") << 100 << 600.0;
        QTest::newRow("height not a multiple of the line") << 37 << 95.0;
    }
    void blocksHoldWholeLines()
    {
        QFETCH(int, lines);
        QFETCH(qreal, blockHeight);
        auto document = paragraphs(lines);
        StyledTextPrinter printer(*document, 492);

        // A block a million pixels tall holds the whole text, so its bottom divided by the line
        // count is one line's height. The walk below still starts at the first line, so this call
        // only measures and does not move the printer on.
        const qreal lineHeight = printer.nextBlock(1000000).bottom / lines;
        const int perBlock = int(blockHeight / lineHeight);
        QVERIFY(perBlock >= 1);

        QImage image = page();
        QPainter painter(&image);
        int printed = 0;
        qreal previousBottom = 0;
        while (!printer.atEnd()) {
            const StyledTextPrinter::Block block = printer.nextBlock(blockHeight);
            // A block never exceeds the height it was given, and it never starts above the bottom
            // of the block before it.
            QVERIFY(block.bottom - block.top <= blockHeight);
            QVERIFY(block.top >= previousBottom);
            // As many whole lines as fit, or what is left.
            QCOMPARE(block.lineCount, qMin(perBlock, lines - printed));
            printed += block.lineCount;
            previousBottom = block.bottom;
            printer.drawBlock(painter, QPointF(36, 36), blockHeight);
        }
        QCOMPARE(printed, lines);
    }

    void wrappedParagraphBreaksBetweenItsLines()
    {
        QTextDocument document;
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(20);
        document.setDefaultFont(font);
        // Four hundred words make a single paragraph that wraps over many lines at a width of 492.
        document.setPlainText(QStringLiteral("word ").repeated(400));
        StyledTextPrinter printer(document, 492);
        const StyledTextPrinter::Block whole = printer.nextBlock(1000000);
        QVERIFY(whole.lineCount > 10);

        // Blocks 100 pixels tall hold only a few lines each, so the one paragraph has to be split
        // between its lines.
        const QList<int> counts = walk(printer, 100);
        int total = 0;
        for (int count : counts)
            total += count;
        QCOMPARE(total, whole.lineCount);
        QVERIFY(counts.size() > 1);
    }

    void emptyTextHasNothingToPrint_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        // Lines holding only spaces and tabs count as empty too, so the printer is at its end from
        // the start.
        QTest::newRow("blank lines") << QStringLiteral("\n  \n\t\n");
    }
    void emptyTextHasNothingToPrint()
    {
        QFETCH(QString, text);
        QTextDocument document(text);
        StyledTextPrinter printer(document, 492);
        QVERIFY(printer.atEnd());
    }

    void trailingBlankLinesMakeNoBlock()
    {
        auto document = paragraphs(30, QStringLiteral("\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n"));
        StyledTextPrinter printer(*document, 492);
        const qreal lineHeight = printer.nextBlock(1000000).bottom / 30;
        // Exactly thirty lines of text fill the first block; the blank lines after them would need more.
        const QList<int> counts = walk(printer, 30 * lineHeight + 1);
        // A single block of 30 lines, with no second block made only of the blank paragraphs.
        QCOMPARE(counts, QList<int>{30});
    }

    void lineTallerThanTheBlockStillMovesOn()
    {
        auto document = paragraphs(3);
        StyledTextPrinter printer(*document, 492);
        // A height of 5 pixels is smaller than any line. Each block still takes one line, so the
        // walk ends after three blocks instead of running to the limit of 1000.
        const QList<int> counts = walk(printer, 5);
        QCOMPARE(counts, (QList<int>{1, 1, 1}));
    }

    void drawsOnlyTheBlockAtItsPlace()
    {
        auto document = paragraphs(40);
        StyledTextPrinter printer(*document, 492);
        const qreal height = 200;
        const StyledTextPrinter::Block first = printer.nextBlock(height);

        QImage image = page();
        // A white background makes any pixel with a gray value below 128 count as ink.
        image.fill(Qt::white);
        {
            // The painter ends with this scope, so everything is drawn before any pixel is read.
            QPainter painter(&image);
            printer.drawBlock(painter, QPointF(36, 36), height);
        }
        // Ink inside the block's own rectangle, none below it where the next lines would run on.
        const auto inkIn = [&image](const QRect &area) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (qGray(image.pixel(x, y)) < 128)
                        return true;
            return false;
        };
        // The block's bottom row on the image: for example, a block 190.4 pixels tall drawn at y =
        // 36 ends at 36 + 191 = 227.
        const int blockBottom = 36 + qCeil(first.bottom - first.top);
        QVERIFY(inkIn(QRect(36, 36, 492, blockBottom - 36)));
        QVERIFY(!inkIn(QRect(0, blockBottom + 1, 600, 800 - blockBottom - 1)));
        // Rows 0 to 34 lie above the block's top at y = 36 and must have no ink.
        QVERIFY(!inkIn(QRect(0, 0, 600, 35)));
        // The text starts at the block's left edge itself ("L" has barely any side bearing).
        QVERIFY(!inkIn(QRect(0, 0, 36, 800)));
        // A strip three pixels wide at the block's left edge must have ink.
        QVERIFY(inkIn(QRect(36, 36, 3, blockBottom - 36)));

        // The next block starts where the first stopped, again at the top.
        const StyledTextPrinter::Block second = printer.nextBlock(height);
        QVERIFY(second.top >= first.bottom);
        // Every line is the same height, so the second block holds as many lines as the first.
        QCOMPARE(second.lineCount, first.lineCount);
    }

    void leavesTheSourceAlone()
    {
        auto document = paragraphs(10);
        // The HTML, document margin and text width are saved before printing and compared after
        // it.
        const QString before = document->toHtml();
        const qreal margin = document->documentMargin();
        {
            // The narrow width of 100 and the short blocks force wrapping at a width the document
            // never had. None of that layout may be left on the source.
            StyledTextPrinter printer(*document, 100);
            walk(printer, 50);
        }
        QCOMPARE(document->toHtml(), before);
        QCOMPARE(document->documentMargin(), margin);
        // -1 is QTextDocument's text width when no width has been set.
        QCOMPARE(document->textWidth(), -1.0);
    }
};

QTEST_MAIN(PrintStyledTextTest)
#include "print_styled_text.moc"
