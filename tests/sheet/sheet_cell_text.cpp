// Texts fitted into cells: the largest size that fits, whole words wrapped where a line may break, a word broken
// with a hyphen only when it cannot stand whole even at the readable size, nothing drawn outside the cell,
// right-to-left lines centred or at their side as left-to-right ones are, and each text laid out once however
// often it is drawn.

#include "sheet/CellText.h"
#include "sheet/FontCoverage.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

const QString LongWord = QStringLiteral("Supercalifragilisticexpialidocious");
const QString Japanese = QStringLiteral("\u65e5\u672c\u8a9e\u306e\u30c6\u30ad\u30b9\u30c8\u3067\u3059");
const QString Hebrew = QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd \u05d2\u05d3\u05d5\u05dc");
const QString Emoji = QStringLiteral("\U0001F382 birthday \U0001F382 cake");
const QString HebrewPage = QStringLiteral("\u05e2\u05de\u05d5\u05d3 12 \u05e9\u05dc 30"); // "page 12 of 30"
const QString Arabic = QStringLiteral("\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645 "
                                      "\u0627\u0644\u0643\u0628\u064a\u0631"); // "hello, big world"

// Where ink stands in a picture: the box around every pixel that is not white.
QRect inkIn(const QImage &picture)
{
    QRect ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// `lines` joined again where a word was broken, without the hyphens added there.
QString joined(const QStringList &lines)
{
    QString text;
    for (qsizetype i = 0; i < lines.size(); ++i)
        text += i + 1 < lines.size() ? lines[i].chopped(1) : lines[i];
    return text;
}

} // namespace

class SheetCellTextTest : public QObject
{
    Q_OBJECT
private slots:
    void fitsTheLargestSize_data();
    void fitsTheLargestSize();
    void drawsNothingOutsideItsCell_data();
    void drawsNothingOutsideItsCell();
    void placesRightToLeftLinesAsLeftToRight_data();
    void placesRightToLeftLinesAsLeftToRight();
    void laysOutEachTextOnce();
};

void SheetCellTextTest::fitsTheLargestSize_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSizeF>("box");
    QTest::addColumn<QStringList>("lines"); // empty: only checked to join to the text, hyphens in broken words only
    QTest::addColumn<bool>("largest");      // drawn at the cap
    QTest::addColumn<bool>("brokenWord");
    const QSizeF cell(44, 44);
    QTest::newRow("a short word at the cap") << "cat" << cell << QStringList{"cat"} << true << false;
    QTest::newRow("short words wrapped") << "the cat sat on the mat" << cell << QStringList() << false << false;
    QTest::newRow("a long word shrinks whole") << "hippopotamus" << cell << QStringList{"hippopotamus"} << false << false;
    QTest::newRow("a word too long for any readable size") << LongWord << cell << QStringList() << false << true;
    QTest::newRow("a hyphen is a place to break") << "well-known-hyphenated-compound" << cell << QStringList() << false << false;
    QTest::newRow("CJK breaks between characters") << Japanese << QSizeF(30, 44) << QStringList() << false << false;
    QTest::newRow("right to left") << Hebrew << cell << QStringList() << false << false;
    QTest::newRow("emoji") << Emoji << cell << QStringList() << false << false;
    QTest::newRow("a big box") << LongWord << QSizeF(400, 100) << QStringList{LongWord} << true << false;
    // clang-format on
}

void SheetCellTextTest::fitsTheLargestSize()
{
    QFETCH(QString, text);
    QFETCH(QSizeF, box);
    QFETCH(QStringList, lines);
    QFETCH(bool, largest);
    QFETCH(bool, brokenWord);
    if (undrawnCharacter(text) != 0)
        QSKIP("No font on this computer draws it: its size and lines would be those of empty boxes.");
    const qreal cap = 14;
    CellText cell(box, cap);
    const QStringList drawn = cell.lines(text);
    QVERIFY2(cell.fits(text), qPrintable(text));
    if (!lines.isEmpty())
        QCOMPARE(drawn, lines);
    QVERIFY2(drawn.join(QString()) == text || joined(drawn) == text, qPrintable(drawn.join(u'|')));
    QCOMPARE(cell.size(text) == cap, largest);
    QVERIFY(cell.size(text) >= ReadableTextSize);
    // A word is broken inside only when it cannot stand whole at the readable size.
    bool broken = false;
    for (const QString &line : drawn.first(drawn.size() - 1))
        broken = broken || (line.endsWith(u'-') && !text.contains(line));
    QCOMPARE(broken, brokenWord);
}

void SheetCellTextTest::drawsNothingOutsideItsCell_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSizeF>("box");
    QTest::newRow("long word") << LongWord << QSizeF(44, 44);
    QTest::newRow("many short words") << "a b c d e f g h i j k l m n o p q r s t u v w x y z" << QSizeF(44, 44);
    QTest::newRow("accents") << QStringLiteral("\u00c5ngstr\u00f6m \u00c7\u00e9\u00f1\u00fc \u0174\u0177") << QSizeF(44, 44);
    QTest::newRow("CJK") << Japanese + Japanese << QSizeF(44, 44);
    QTest::newRow("right to left") << Hebrew << QSizeF(30, 30);
    QTest::newRow("emoji") << Emoji << QSizeF(44, 44);
    QTest::newRow("wide letters") << "WWWWWWWWWW MMMMMMMMMMMM" << QSizeF(44, 44);
    QTest::newRow("tall box") << "Wally the walrus" << QSizeF(20, 160);
    QTest::newRow("wide box") << "Wally the walrus" << QSizeF(300, 12);
    // clang-format on
}

// The text drawn eight times enlarged into a white picture with room around the box: no ink outside the box.
void SheetCellTextTest::drawsNothingOutsideItsCell()
{
    QFETCH(QString, text);
    QFETCH(QSizeF, box);
    if (undrawnCharacter(text) != 0)
        QSKIP("No font on this computer draws it.");
    constexpr int scale = 8;
    const QPointF topLeft(20, 20);
    QImage picture(((box + QSizeF(40, 40)) * scale).toSize(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    CellText cell(box, 20);
    QVERIFY(cell.fits(text));
    {
        QPainter painter(&picture);
        painter.scale(scale, scale);
        painter.setPen(Qt::black);
        cell.draw(painter, {{topLeft, text}});
    }
    const QRect inside = QRectF(topLeft * scale, box * scale).toAlignedRect();
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == qRgb(255, 255, 255))
                continue;
            ++inked;
            QVERIFY2(inside.contains(x, y),
                     qPrintable(QStringLiteral("ink at %1,%2 outside %3,%4 %5x%6")
                                    .arg(x)
                                    .arg(y)
                                    .arg(inside.x())
                                    .arg(inside.y())
                                    .arg(inside.width())
                                    .arg(inside.height())));
        }
    }
    QVERIFY(inked > 0);
}

void SheetCellTextTest::placesRightToLeftLinesAsLeftToRight_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("centred"); // else at the side its lines start
    QTest::addColumn<bool>("rightToLeft");
    // The box of a word card's cell of a page of one 5x5 card, and its largest text.
    QTest::newRow("Hebrew, centred") << HebrewPage << true << true;
    QTest::newRow("Arabic, centred") << Arabic << true << true;
    QTest::newRow("English, centred") << "page 12 of 30" << true << false;
    QTest::newRow("Hebrew, at its side") << HebrewPage << false << true;
    QTest::newRow("Arabic, at its side") << Arabic << false << true;
    QTest::newRow("English, at its side") << "page 12 of 30" << false << false;
    // clang-format on
}

// The text over several lines drawn eight times enlarged: its ink inside the box, as far from both sides when
// centred, else at the side its lines start (the right for Hebrew and Arabic).
void SheetCellTextTest::placesRightToLeftLinesAsLeftToRight()
{
    QFETCH(QString, text);
    QFETCH(bool, centred);
    QFETCH(bool, rightToLeft);
    constexpr int scale = 8;
    const QSizeF box(88, 88);
    const QPointF topLeft(20, 20);
    CellText cell(box, 31, centred ? CellText::Lines::Centred : CellText::Lines::Leading);
    QVERIFY(cell.lines(text).size() > 1);
    QImage picture(((box + QSizeF(40, 40)) * scale).toSize(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.scale(scale, scale);
        painter.setPen(Qt::black);
        cell.draw(painter, {{topLeft, text}});
    }
    const QRect inside = QRectF(topLeft * scale, box * scale).toAlignedRect();
    const QRect ink = inkIn(picture);
    QVERIFY2(inside.contains(ink),
             qPrintable(QStringLiteral("ink from %1 to %2, the box from %3 to %4")
                            .arg(ink.left())
                            .arg(ink.right())
                            .arg(inside.left())
                            .arg(inside.right())));
    // A letter's own margins differ a little from side to side; a space is a third of the text's size.
    const qreal slack = 0.12 * cell.size(text) * scale;
    const int leftGap = ink.left() - inside.left(), rightGap = inside.right() - ink.right();
    const int startGap = rightToLeft ? rightGap : leftGap;
    const int gapsApart = centred ? std::abs(leftGap - rightGap) : startGap;
    QVERIFY2(gapsApart <= slack,
             qPrintable(
                 QStringLiteral("%1 left and %2 right of the ink, %3 allowed").arg(leftGap).arg(rightGap).arg(slack)));
}

void SheetCellTextTest::laysOutEachTextOnce()
{
    const int before = CellText::textsLaidOut();
    CellText cell(QSizeF(44, 44), 14);
    QImage picture(100, 100, QImage::Format_RGB32);
    QPainter painter(&picture);
    for (int card = 0; card < 100; ++card) {
        cell.draw(painter,
                  {{QPointF(0, 0), QStringLiteral("giraffe")}, {QPointF(50, 50), QStringLiteral("zebra crossing")}});
    }
    QCOMPARE(CellText::textsLaidOut() - before, 2);
    CellText other(QSizeF(30, 30), 14);
    other.draw(painter, {{QPointF(0, 0), QStringLiteral("giraffe")}});
    QCOMPARE(CellText::textsLaidOut() - before, 3);

    const QString tooLong = QString(60, QChar(0x6f22));
    if (undrawnCharacter(tooLong) != 0)
        QSKIP("No font on this computer draws Han.");
    QCOMPARE(cell.size(tooLong), 0.0);
    QCOMPARE(cell.lines(tooLong), QStringList());
}

QTEST_MAIN(SheetCellTextTest)
#include "sheet_cell_text.moc"
