// The hall display's parts that need no window: the cells a pattern's picture covers, where the display opens
// among the screens, and its layout at the sizes of a projector and a television.

#include "display/HallLayout.h"
#include "display/HallPlace.h"

#include "cards/GameKind.h"

#include <QPainterPath>
#include <QTest>

// Registered so the data tables can hold these types in their columns and QFETCH can read them
// back.
Q_DECLARE_METATYPE(GameSetup)
Q_DECLARE_METATYPE(ScreenArea)
Q_DECLARE_METATYPE(HallPlace)

namespace {

// The cells of the given rows of `grid`.
CellSet rowsOf(const Grid &grid, const QList<int> &rows)
{
    // Starts with no cells, so an empty row list gives none; each listed row adds one bit per
    // column, so row 0 of a 5-column grid adds the bits of (0,0) through (4,0).
    CellSet cells = 0;
    for (const int row : rows)
        for (int column = 0; column < grid.columns; ++column)
            cells |= grid.bit(column, row);
    return cells;
}

// Only the kind and the grid size are set; the words rows pass 3, and every other row keeps the
// default of 5.
GameSetup setupOf(GameKindId kind, int gridSize = 5)
{
    GameSetup setup;
    setup.kind = kind;
    setup.gridSize = gridSize;
    return setup;
}

// Two screens in a row: the projector starts at x 1920, where the laptop ends, so the caller's
// rectangle overlaps one or both of them.
const QList<ScreenArea> sideBySide{{QRect(0, 0, 1920, 1080), QStringLiteral("laptop")},
                                   {QRect(1920, 0, 1280, 720), QStringLiteral("projector")}};
// A third screen, the television, starting at x 3200 = 1920 + 1280, right where the projector
// ends.
const QList<ScreenArea> three{{QRect(0, 0, 1920, 1080), QStringLiteral("laptop")},
                              {QRect(1920, 0, 1280, 720), QStringLiteral("projector")},
                              {QRect(3200, 0, 3840, 2160), QStringLiteral("television")}};

} // namespace

// Each slot ending in _data fills a table, and the slot of the same name runs once for each of its
// rows.
class DisplayPartsTest : public QObject
{
    Q_OBJECT
private slots:
    void patternPictureCovers_data();
    void patternPictureCovers();
    void opensBesideTheCaller_data();
    void opensBesideTheCaller();
    void layoutFitsTheWindow_data();
    void layoutFitsTheWindow();
    void boardCellsStayInTheirArea_data();
    void boardCellsStayInTheirArea();
    void boardUsesTheSpace_data();
    void boardUsesTheSpace();
    void cellTextStaysInItsShape_data();
    void cellTextStaysInItsShape();
};

void DisplayPartsTest::patternPictureCovers_data()
{
    QTest::addColumn<GameSetup>("setup");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<CellSet>("cells");
    // The grids the expected cells are built on: the 5x5 card of the 75-ball rows, the 90-ball
    // ticket as its kind reports it, and the 3x3 grid of the small words rows.
    const Grid card = squareGrid(5, true);
    const Grid ticket = kindOf(setupOf(GameKindId::Numbers90)).grid(setupOf(GameKindId::Numbers90));
    const Grid small = squareGrid(3, false);
    // The four corner cells of the 5x5 card, at columns and rows 0 and 4.
    const CellSet corners = card.bit(0, 0) | card.bit(4, 0) | card.bit(0, 4) | card.bit(4, 4);
    // A line pattern is expected to be pictured by the top row, and two lines by the two top rows.
    QTest::newRow("75: any line") << setupOf(GameKindId::Numbers75) << "line" << rowsOf(card, {0});
    QTest::newRow("75: two lines") << setupOf(GameKindId::Numbers75) << "two-lines" << rowsOf(card, {0, 1});
    QTest::newRow("75: four corners") << setupOf(GameKindId::Numbers75) << "corners" << corners;
    QTest::newRow("75: full house") << setupOf(GameKindId::Numbers75) << "full" << card.all();
    QTest::newRow("90: one line") << setupOf(GameKindId::Numbers90) << "one-line" << rowsOf(ticket, {0});
    QTest::newRow("90: two lines") << setupOf(GameKindId::Numbers90) << "two-lines" << rowsOf(ticket, {0, 1});
    QTest::newRow("90: full house") << setupOf(GameKindId::Numbers90) << "full-house" << ticket.all();
    QTest::newRow("3x3 words: any line") << setupOf(GameKindId::Words, 3) << "line" << rowsOf(small, {0});
    QTest::newRow("3x3 words: full house") << setupOf(GameKindId::Words, 3) << "full" << small.all();
}

void DisplayPartsTest::patternPictureCovers()
{
    QFETCH(GameSetup, setup);
    QFETCH(QString, pattern);
    QFETCH(CellSet, cells);
    const QList<Pattern> patterns = kindOf(setup).patterns(setup);
    // A name the kind doesn't offer gives a null pointer, which the QVERIFY stops before it is
    // dereferenced.
    const Pattern *named = patternNamed(patterns, pattern);
    QVERIFY(named);
    QCOMPARE(patternPictureCells(*named), cells);
}

void DisplayPartsTest::opensBesideTheCaller_data()
{
    QTest::addColumn<QList<ScreenArea>>("screens");
    QTest::addColumn<QRect>("caller");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<HallPlace>("place");
    // With nothing remembered, the display is expected on the screen the caller is not on, as full
    // screen.
    QTest::newRow("caller on the first screen")
        << sideBySide << QRect(100, 100, 800, 600) << QString()
        << HallPlace{QRect(1920, 0, 1280, 720), QStringLiteral("projector"), true};
    QTest::newRow("caller on the second screen") << sideBySide << QRect(2000, 50, 800, 600) << QString()
                                                 << HallPlace{QRect(0, 0, 1920, 1080), QStringLiteral("laptop"), true};
    // The caller spans x 1800 to 2600: 120 px on the laptop and 680 on the projector, so it counts
    // as on the projector and the display goes to the laptop.
    QTest::newRow("caller across both: the screen it stands on most")
        << sideBySide << QRect(1800, 0, 800, 600) << QString()
        << HallPlace{QRect(0, 0, 1920, 1080), QStringLiteral("laptop"), true};
    // A remembered screen is expected to win when the caller is not on it.
    QTest::newRow("the screen used last") << three << QRect(100, 100, 800, 600) << QStringLiteral("television")
                                          << HallPlace{QRect(3200, 0, 3840, 2160), QStringLiteral("television"), true};
    // The caller now stands on the remembered television, so the display is expected elsewhere, on
    // the laptop.
    QTest::newRow("the screen used last holds the caller now")
        << three << QRect(3300, 100, 800, 600) << QStringLiteral("television")
        << HallPlace{QRect(0, 0, 1920, 1080), QStringLiteral("laptop"), true};
    // A remembered name that no screen has is passed over, as if nothing were remembered.
    QTest::newRow("the screen used last is gone")
        << sideBySide << QRect(100, 100, 800, 600) << QStringLiteral("television")
        << HallPlace{QRect(1920, 0, 1280, 720), QStringLiteral("projector"), true};
    // With a single screen, a 1280x720 window is expected at its centre, not full screen: (1920 -
    // 1280) / 2 = 320 and (1080 - 720) / 2 = 180.
    QTest::newRow("one screen: a window in its middle")
        << QList<ScreenArea>{{QRect(0, 0, 1920, 1080), QStringLiteral("laptop")}} << QRect(100, 100, 800, 600)
        << QStringLiteral("projector") << HallPlace{QRect(320, 180, 1280, 720), QStringLiteral("laptop"), false};
}

void DisplayPartsTest::opensBesideTheCaller()
{
    QFETCH(QList<ScreenArea>, screens);
    QFETCH(QRect, caller);
    QFETCH(QString, remembered);
    QFETCH(HallPlace, place);
    const HallPlace chosen = hallPlace(screens, caller, remembered);
    // Each field is compared on its own, so a failure shows which of them differs.
    QCOMPARE(chosen.screen, place.screen);
    QCOMPARE(chosen.geometry, place.geometry);
    QCOMPARE(chosen.fullScreen, place.fullScreen);
}

void DisplayPartsTest::layoutFitsTheWindow_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("captioned");
    QTest::addColumn<QSize>("board");
    QTest::addColumn<bool>("square");
    QTest::addColumn<bool>("joinCorner");
    // The sizes include a small 640x360 window and an old 4:3 one, each laid out without and with
    // the join code in the corner.
    for (const QSize size :
         {QSize(1280, 720), QSize(1920, 1080), QSize(3840, 2160), QSize(1024, 768), QSize(640, 360)}) {
        for (const bool join : {false, true}) {
            const char *phones = join ? ", join code" : "";
            // Boards are given as columns by rows, and only the pictures row is captioned.
            QTest::addRow("%dx%d 75-ball%s", size.width(), size.height(), phones)
                << size << false << QSize(16, 5) << true << join;
            QTest::addRow("%dx%d 90-ball%s", size.width(), size.height(), phones)
                << size << false << QSize(11, 9) << true << join;
            QTest::addRow("%dx%d words%s", size.width(), size.height(), phones)
                << size << false << QSize(6, 5) << false << join;
            QTest::addRow("%dx%d pictures%s", size.width(), size.height(), phones)
                << size << true << QSize(18, 17) << false << join;
        }
    }
}

void DisplayPartsTest::layoutFitsTheWindow()
{
    QFETCH(QSize, window);
    QFETCH(bool, captioned);
    QFETCH(QSize, board);
    QFETCH(bool, square);
    QFETCH(bool, joinCorner);
    const HallLayout layout = hallLayout(window, captioned, board, square, joinCorner);
    const QList<QRect> parts = layout.parts();
    // Eight parts are expected, plus one for a caption and one for the corner code: a captioned
    // layout with the code has 10.
    QCOMPARE(parts.size(), 8 + (captioned ? 1 : 0) + (joinCorner ? 1 : 0));
    // At 1280x720, for example, the join area must reach below y 648 and beyond x 1152.
    if (joinCorner) // in the bottom right corner, a square for the code and a line under it
        QVERIFY(layout.join.bottom() > window.height() * 0.9 && layout.join.right() > window.width() * 0.9
                && layout.join.height() > layout.join.width());
    for (qsizetype at = 0; at < parts.size(); ++at) {
        QVERIFY2(QRect(QPoint(0, 0), window).contains(parts[at]), qPrintable(QString::number(at)));
        // Each part must be taller than a thirtieth of the window: 24 px at 720 high, 12 px at
        // 360.
        QVERIFY(parts[at].height() > window.height() / 30);
        // Each pair is checked once; QRects that only abut have an empty intersection and pass.
        for (qsizetype other = at + 1; other < parts.size(); ++other)
            QVERIFY2(!parts[at].intersects(parts[other]), qPrintable(QStringLiteral("%1 and %2").arg(at).arg(other)));
    }
    // The latest call gets at least a third of the height, 240 px at 720.
    QVERIFY(layout.latest.height() >= window.height() / 3);
}

void DisplayPartsTest::boardCellsStayInTheirArea_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("square");
    QTest::newRow("75 in a wide area") << QRect(500, 80, 760, 440) << 16 << 5 << true;
    QTest::newRow("90 in a wide area") << QRect(500, 80, 760, 440) << 10 << 9 << true;
    QTest::newRow("words filling it") << QRect(1400, 200, 2300, 1300) << 7 << 6 << false;
    // A single square cell in a 100x50 area can be at most 50x50, so it is expected to reach the
    // top and the bottom.
    QTest::newRow("one call") << QRect(0, 0, 100, 50) << 1 << 1 << true;
}

void DisplayPartsTest::boardCellsStayInTheirArea()
{
    QFETCH(QRect, area);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(bool, square);
    const QList<QRectF> cells = boardCells(area, columns, rows, square);
    QCOMPARE(cells.size(), columns * rows);
    // A margin of 0.01 on each side absorbs floating-point rounding in the cell edges.
    const QRectF inside = QRectF(area).adjusted(-0.01, -0.01, 0.01, 0.01);
    for (qsizetype at = 0; at < cells.size(); ++at) {
        QVERIFY(inside.contains(cells[at]));
        if (square)
            QCOMPARE(cells[at].width(), cells[at].height());
        for (qsizetype other = at + 1; other < cells.size(); ++other) { // neighbours may share an edge
            const QRectF common = cells[at].intersected(cells[other]);
            // Cells that only touch share a strip of near-zero width or height; any common area
            // thicker than 0.01 both ways counts as overlap.
            QVERIFY(common.width() < 0.01 || common.height() < 0.01);
        }
    }
    // As large as the area allows: the cells reach its sides or its top and bottom.
    const QRectF spanned = cells.first().united(cells.last());
    // For 16 square columns in 760x440, width limits the cells to 760 / 16 = 47.5 px, below 440 /
    // 5 = 88, so the cells are expected to span the full width.
    QVERIFY(qAbs(spanned.width() - area.width()) < 0.01 || qAbs(spanned.height() - area.height()) < 0.01);
}

void DisplayPartsTest::boardUsesTheSpace_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("board");
    QTest::addColumn<bool>("square");
    QTest::addColumn<bool>("captioned");
    for (const QSize size : {QSize(1280, 720), QSize(1920, 1080), QSize(3840, 2160)}) {
        QTest::addRow("%dx%d 75-ball", size.width(), size.height()) << size << QSize(16, 5) << true << false;
        QTest::addRow("%dx%d 90-ball", size.width(), size.height()) << size << QSize(11, 9) << true << false;
        QTest::addRow("%dx%d 90-ball, traditional calls", size.width(), size.height())
            << size << QSize(11, 9) << true << true;
        QTest::addRow("%dx%d words", size.width(), size.height()) << size << QSize(6, 5) << false << false;
    }
}

void DisplayPartsTest::boardUsesTheSpace()
{
    QFETCH(QSize, window);
    QFETCH(QSize, board);
    QFETCH(bool, square);
    QFETCH(bool, captioned);
    // No corner join code is asked for here.
    const HallLayout layout = hallLayout(window, captioned, board, square);
    const QList<QRectF> cells = boardCells(layout.board, board.width(), board.height(), square);
    // A default QRectF is null, and uniting with a null rect gives the other one, so the span
    // starts at the first cell.
    QRectF spanned;
    for (const QRectF &cell : cells)
        spanned = spanned.united(cell);
    // Under the board's last row: the window's margin, or the next part close under it.
    qreal below = window.height();
    // Only parts that begin at or below the board's last row and overlap it sideways can bound the
    // gap; the nearest top wins, otherwise the window's bottom.
    for (const QRect &part : layout.parts())
        if (part != layout.board && part.top() >= spanned.bottom() && part.left() < spanned.right()
            && part.right() > spanned.left())
            below = std::min(below, qreal(part.top()));
    // At most 4% of the height may stay empty: 28.8 px at 720 high, 86.4 px at 2160.
    QVERIFY2(below - spanned.bottom() <= window.height() * 0.04,
             qPrintable(QStringLiteral("%1 px empty under the board").arg(below - spanned.bottom())));
    // Round cells large enough for two digits 3.5% of the height: their ink is 0.4 of the disc across.
    if (square) {
        const BoardCellShape shape = boardCellShape(cells.first(), true);
        // At 1080 high this asks for discs of at least 1080 * 0.035 / 0.4 = 94.5 px.
        QVERIFY2(shape.shape.height() * 0.4 >= window.height() * 0.035,
                 qPrintable(QStringLiteral("discs of %1 px").arg(shape.shape.height())));
    }
}

void DisplayPartsTest::cellTextStaysInItsShape_data()
{
    QTest::addColumn<QRectF>("cell");
    QTest::addColumn<bool>("round");
    QTest::newRow("a disc") << QRectF(10, 20, 80, 80) << true;
    QTest::newRow("a word's wide cell") << QRectF(10, 20, 300, 90) << false;
    QTest::newRow("a word's tall cell") << QRectF(10, 20, 90, 200) << false;
    QTest::newRow("a small word's cell") << QRectF(0, 0, 40, 24) << false;
}

void DisplayPartsTest::cellTextStaysInItsShape()
{
    QFETCH(QRectF, cell);
    QFETCH(bool, round);
    const BoardCellShape shape = boardCellShape(cell, round);
    // The shape, and the text box inside it, must stay within the cell it was made for.
    QVERIFY(cell.contains(shape.shape));
    QVERIFY(!shape.text.isEmpty());
    // Inside the ring, which lies along the shape's edge: a word's text box with its rounded corners, or for a
    // disc the ink of two digits (0.93 of the box's width, 0.65 of its height, about its centre).
    QPainterPath inner;
    const qreal ring = shape.ring;
    // Shrinking the shape by the ring on every side, and its corner radius by the same amount,
    // leaves the region inside the ring.
    inner.addRoundedRect(shape.shape.adjusted(ring, ring, -ring, -ring), shape.radius - ring, shape.radius - ring);
    QPainterPath text;
    if (round) {
        // The ink is a box 0.93 of the text box wide and 0.65 of it high, moved so both share a
        // centre.
        QRectF ink(0, 0, shape.text.width() * 0.93, shape.text.height() * 0.65);
        ink.moveCenter(shape.text.center());
        text.addRect(ink);
    } else {
        text.addRoundedRect(shape.text, shape.textCorner, shape.textCorner);
    }
    // The whole text path, its corners included, must lie inside the region within the ring.
    QVERIFY(inner.contains(text));
}

// A QCoreApplication is enough, as none of these checks opens a window.
QTEST_GUILESS_MAIN(DisplayPartsTest)
#include "display_parts.moc"
