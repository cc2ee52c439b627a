// The sheet window rendered off screen: its cells, canvases, backdrop, and the overlay above them.

#include "settings/Module1.h"
#include "sheet/MyOverlay1.h"
#include "sheet/Pictures.h"
#include "sheet/SheetGeometry.h"
#include "sheet/SheetPainter.h"
#include "sheet/TitleLabel.h"
#include "sheet/Window2.h"
#include "support/FakeOutside.h"
#include "support/Patience.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool isBlack(QRgb pixel)
{
    return qRed(pixel) < 40 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
}
bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240;
}

// A picture of one colour, or split in a left and a right colour, saved as a JPEG.
bool writePicture(const QString &path, QSize size, QColor left, QColor right = QColor())
{
    // RGB32 has no alpha channel, which matches a JPEG, since a JPEG stores none.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(left);
    // A default QColor() is invalid, so leaving out `right` gives a picture of one colour.
    if (right.isValid()) {
        QPainter painter(&picture);
        // The right half starts at width / 2 and is width - width / 2 wide, so an odd width loses
        // no column. For toy.jpg's 300 it covers columns 150 to 299.
        painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), right);
    }
    // Quality 95. The result is false when saving fails, and init checks it with QVERIFY.
    return picture.save(path, "JPEG", 95);
}

// Paints the widget and its children into an image of its size that starts transparent, so pixels
// nothing paints keep alpha 0.
QImage render(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Only DrawChildren is passed, without DrawWindowBackground, so the widget's palette
    // background is not filled in.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class SheetWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before every test function, so each test gets its own environment, fake
    // outside, folder of pictures and box.
    void init();
    // Runs after every test function, in reverse order of what the tests rely on.
    void cleanup();
    void cellsStandWhereTheyBelong();
    void canvasesMoveInOnTheFirstRefresh();
    void overlayShowsHalfASecondAfterOpening();
    void overlayDealsOnlyWhenAsked();
    void overlayInkStaysInsideItsPlaces();
    void oneDigitNumbersStartFurtherRight();
    void backgroundNamesMatchInAnyCase_data();
    void backgroundNamesMatchInAnyCase();
    void userPictureWinsOverTheBox();
    void freeSpacePictureIsSqueezedToTheCentre();
    void customNameGivesBlankCentres();
    void picturesAreReadOnceAndRetriedWhenMissing();
    void titleStaysInsideItsLabel_data();
    void titleStaysInsideItsLabel();
    void titleFittedToEachWidth();

private:
    // Returns the sheet window with the test's background box attached.
    Window2 &openSheet();
    // The colour at column `x` of the row that crosses card 1's free space.
    QColor centreColour(const QImage &image, int x) const;

    // Recreated for every test in init.
    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<FakeOutside> world;
    // Holds the JPEGs that Pictures reads. It is reassigned in init, which removes the previous
    // test's folder.
    std::unique_ptr<QTemporaryDir> resources;
    // Editable, so a test can set any text as the current choice, including unknown or empty
    // names.
    std::unique_ptr<QComboBox> backgroundBox;
};

void SheetWindowTest::init()
{
    environment = std::make_unique<TestEnvironment>();
    world = std::make_unique<FakeOutside>();
    resources = std::make_unique<QTemporaryDir>();
    const QDir dir(resources->path());
    // Each backdrop is 575 x 748, the size the rendered sheet is checked to have, so it is drawn
    // unscaled.
    QVERIFY(writePicture(dir.filePath("white.jpg"), {575, 748}, Qt::white));
    QVERIFY(writePicture(dir.filePath("green.jpg"), {575, 748}, QColor(160, 230, 160)));
    QVERIFY(writePicture(dir.filePath("blue.jpg"), {575, 748}, QColor(150, 190, 250)));
    QVERIFY(writePicture(dir.filePath("water.jpg"), {575, 748}, QColor(40, 120, 200)));
    QVERIFY(writePicture(dir.filePath("artistic.jpg"), {575, 748}, QColor(230, 180, 90)));
    // The free-space picture "Cross" chosen below. Its red of 200 is what the centre checks look
    // for.
    QVERIFY(writePicture(dir.filePath("cross.jpg"), {200, 200}, QColor(200, 0, 0)));
    // 300 x 200, with red on the left half and blue on the right, so squeezing it into a square
    // can be seen by colour.
    QVERIFY(writePicture(dir.filePath("toy.jpg"), {300, 200}, QColor(255, 0, 0), QColor(0, 0, 255)));
    // The cache is cleared before the new folder is set, so no picture read from an earlier test's
    // folder is reused.
    Pictures::clearCache();
    Pictures::setResourceFolder(resources->path());
    backgroundBox = std::make_unique<QComboBox>();
    backgroundBox->setEditable(true);
    backgroundBox->addItems(Pictures::backgroundNames());
    // Artistic (230, 180, 90) is neither white nor black, which the backdrop checks in
    // cellsStandWhereTheyBelong rely on.
    backgroundBox->setCurrentText(QStringLiteral("Artistic"));
    Module1.FreeSPicture = QStringLiteral("Cross");
}

void SheetWindowTest::cleanup()
{
    // The window keeps a raw pointer to backgroundBox, so it is deleted before the box is reset.
    delete Window2::existing();
    // Drops the SeededRandom that overlayDealsOnlyWhenAsked installed from its own stack.
    setSheetRandom(nullptr);
    backgroundBox.reset();
    world.reset();
    environment.reset();
}

Window2 &SheetWindowTest::openSheet()
{
    Window2 &sheet = Window2::instance();
    // Passed as a raw pointer. The test keeps ownership of the box.
    sheet.setBackgroundBox(backgroundBox.get());
    return sheet;
}

QColor SheetWindowTest::centreColour(const QImage &image, int x) const
{
    // Callers pass x between 119 and 160, inside the 45-pixel picture that starts at canvas column
    // 117.
    return QColor(image.pixel(x, 230)); // inside card 1's free space, row 230
}

void SheetWindowTest::cellsStandWhereTheyBelong()
{
    Window2 &sheet = openSheet();
    sheet.DoRefresh();
    const QImage image = render(sheet);
    QCOMPARE(image.size(), QSize(575, 748));

    // Card 4's last cell: corner (516, 660), last pixel (565, 709), the backdrop from (566, 710) on.
    QVERIFY(isBlack(image.pixel(516, 660)));
    QVERIFY(isBlack(image.pixel(565, 709)));
    // (540, 660) is on the cell's top edge and (516, 690) on its left edge, so both are border.
    // (518, 662), two pixels in, is the white inside.
    QVERIFY(isBlack(image.pixel(540, 660)));
    QVERIFY(isBlack(image.pixel(516, 690)));
    QVERIFY(isWhite(image.pixel(518, 662)));
    QVERIFY(!isWhite(image.pixel(566, 710)) && !isBlack(image.pixel(566, 710)));
    // Two pixels of backdrop between neighbouring cells.
    QVERIFY(!isWhite(image.pixel(60, 120)) && !isBlack(image.pixel(60, 120)));

    // Each group holds one card's 25 cells in row-major order. Index 12 is row 2, column 2, the
    // centre, and it is the only hidden cell.
    for (const QList<SheetCell *> *group : {&sheet.R1, &sheet.R2, &sheet.R3, &sheet.R4}) {
        QCOMPARE(group->size(), 25);
        for (int index = 0; index < 25; ++index)
            QCOMPARE(group->at(index)->isHidden(), index == 12);
    }
    // 516 + 50 - 1 = 565, the last black pixel checked above.
    QCOMPARE(sheet.R4.at(24)->geometry(), QRect(516, 660, 50, 50));
    // The hidden centre cell's corner shows no border.
    QVERIFY(!isBlack(image.pixel(114, 204)));
}

void SheetWindowTest::canvasesMoveInOnTheFirstRefresh()
{
    Window2 &sheet = openSheet();
    // Before any refresh, every canvas lies outside the window's rectangle and the look has no
    // free-space picture.
    FreeSpaceCanvas *canvases[4] = {sheet.C1, sheet.C2, sheet.C3, sheet.C4};
    for (FreeSpaceCanvas *canvas : canvases)
        QVERIFY(!sheet.rect().contains(canvas->geometry()));
    QVERIFY(sheet.look().freeSpace.isNull());

    sheet.DoRefresh();
    // Card 1's canvas sits at (117, 207). The others are 298 pixels further right and 352 pixels
    // further down.
    const QPoint expected[4] = {{117, 207}, {415, 207}, {117, 559}, {415, 559}};
    for (int card = 0; card < 4; ++card)
        QCOMPARE(canvases[card]->geometry(), QRect(expected[card], QSize(50, 50)));
    // The first refresh asks the fake outside for exactly one wait, of 100.
    QCOMPARE(world->waits, QList<int>{100});
    // cross.jpg is 200 x 200 but is held at 45 x 45.
    QCOMPARE(Module1.MyPicture.size(), QSize(45, 45));
    // Equal cache keys show that P1 shares MyPicture's image data.
    QVERIFY(Module1.MyPicture.cacheKey() == Module1.P1.cacheKey());
    // 200 is cross.jpg's red, seen in card 1's centre.
    QCOMPARE(centreColour(render(sheet), 140).red(), 200);
}

void SheetWindowTest::overlayShowsHalfASecondAfterOpening()
{
    Window2 &sheet = openSheet();
    // The overlay exists as soon as the window does, hidden, and covers the whole window.
    QVERIFY(Module1.o);
    QVERIFY(!Module1.o->isVisible());
    QCOMPARE(Module1.o->geometry(), sheet.rect());
    // Polls until the overlay shows, failing after EventBound.
    QTRY_VERIFY_WITH_TIMEOUT(Module1.o->isVisible(), EventBound);
    QCOMPARE(Module1.o->drawCount(), 1); // shown: drawn once
    // Clicks pass through the overlay to the cells below.
    QVERIFY(Module1.o->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void SheetWindowTest::overlayDealsOnlyWhenAsked()
{
    // A fixed seed makes the deals repeatable from run to run.
    SeededRandom seeded(11);
    setSheetRandom(&seeded);
    Window2 &sheet = openSheet();
    MyOverlay1 *overlay = Module1.o;
    // Each explicit Draw deals a new sheet.
    overlay->Draw();
    const BingoSheet first = overlay->sheet();
    overlay->Draw();
    const BingoSheet second = overlay->sheet();
    QVERIFY(first != second);

    const int draws = overlay->drawCount();
    // Neither repainting nor rendering deals again: the draw count and the sheet stay the same.
    overlay->repaint();
    render(sheet);
    QCOMPARE(overlay->drawCount(), draws);
    QCOMPARE(overlay->sheet(), second);

    // Moving the window does lead to a new draw, though not at once, hence the polling.
    sheet.move(sheet.pos() + QPoint(30, 20));
    QTRY_VERIFY_WITH_TIMEOUT(overlay->drawCount() > draws, EventBound);
    QVERIFY(overlay->sheet() != second);
}

// Everything the overlay paints lies in a numbered cell, a letter's place above a card, or the footer.
void SheetWindowTest::overlayInkStaysInsideItsPlaces()
{
    Window2 &sheet = openSheet();
    MyOverlay1 *overlay = Module1.o;
    // The overlay alone is rendered, so only its own ink has non-zero alpha.
    overlay->Show();
    QImage ink(sheet.size(), QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    overlay->render(&ink);

    QRegion allowed;
    QRegion centres;
    for (int card = 0; card < 4; ++card) {
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 5; ++column)
                (row == 2 && column == 2 ? centres : allowed) += Sheet::cellRect(card, row, column);
        const QPoint origin = Sheet::CardOrigins[card];
        // 258 = 5 cells of 50 plus 4 gaps of 2 pixels. The letters sit in a 35-pixel band just
        // above the card.
        allowed += QRect(origin.x(), origin.y() - 35, 258, 35); // the letters
    }
    // Columns 165 to 574 and rows 718 to 747 reach the sheet's bottom-right corner.
    allowed += QRect(165, 718, 410, 30); // the footer

    // One counter per cell, at index card * 25 + row * 5 + column.
    QVector<int> inkPerCell(100);
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            if (qAlpha(ink.pixel(x, y)) == 0)
                continue;
            // Every visible pixel must fall in an allowed place, and none may fall in a free
            // centre.
            QVERIFY2(allowed.contains(QPoint(x, y)), qPrintable(QString("ink at %1,%2").arg(x).arg(y)));
            QVERIFY(!centres.contains(QPoint(x, y)));
            // Each inked pixel is checked against all 100 cells to count which cell it belongs to.
            for (int card = 0; card < 4; ++card)
                for (int cell = 0; cell < 25; ++cell)
                    if (Sheet::cellRect(card, cell / 5, cell % 5).contains(x, y))
                        ++inkPerCell[card * 25 + cell];
        }
    }
    for (int cell = 0; cell < 100; ++cell)
        QCOMPARE(inkPerCell[cell] > 0, cell % 25 != 12);
}

void SheetWindowTest::oneDigitNumbersStartFurtherRight()
{
    // Paints a sheet where only card 1's first cell is set, then scans that cell's columns from
    // left to right. It returns the first column holding a pixel more than half opaque, or -1 when
    // the cell is blank.
    auto leftmostInk = [](int number) {
        BingoSheet sheet;
        sheet.cards[0].cells[0][0] = number;
        QImage ink(575, 748, QImage::Format_ARGB32);
        ink.fill(Qt::transparent);
        QPainter painter(&ink);
        SheetPainter::paintLettersAndNumbers(painter, sheet);
        painter.end();
        const QRect cell = Sheet::cellRect(0, 0, 0);
        for (int x = cell.left(); x <= cell.right(); ++x)
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                if (qAlpha(ink.pixel(x, y)) > 128)
                    return x;
        return -1;
    };
    // "1" and "11" begin with the same glyph, so their ink starts exactly where their text does.
    QCOMPARE(leftmostInk(1) - leftmostInk(11), 10);
}

// Each row sets `first`, refreshes, then sets `second` and refreshes again. expectedBlue is the
// blue channel of the backdrop that should result.
void SheetWindowTest::backgroundNamesMatchInAnyCase_data()
{
    // clang-format off
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("expectedBlue");
    QTest::newRow("small letters") << "artistic" << "water" << 200;
    QTest::newRow("capitals") << "Artistic" << "BLUE" << 250;
    // "Purple" matches no name, so the Water backdrop (blue 200) from the first choice stays.
    QTest::newRow("unknown keeps the backdrop") << "Water" << "Purple" << 200;
    // An empty choice also keeps the previous backdrop: Green, blue 160.
    QTest::newRow("empty keeps the backdrop") << "Green" << "" << 160;
    // clang-format on
}

void SheetWindowTest::backgroundNamesMatchInAnyCase()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, expectedBlue);
    Window2 &sheet = openSheet();
    backgroundBox->setCurrentText(first);
    // The first refresh sets the backdrop that the second choice is judged against.
    sheet.DoRefresh();
    backgroundBox->setCurrentText(second);
    sheet.DoRefresh();
    QCOMPARE(sheet.backdrop().size(), QSize(575, 748));
    // A tolerance of 3 allows for JPEG rounding.
    QVERIFY(qAbs(QColor(sheet.backdrop().pixel(5, 5)).blue() - expectedBlue) <= 3);
    QVERIFY(qAbs(QColor(render(sheet).pixel(5, 5)).blue() - expectedBlue) <= 3); // at its size, unscaled
}

void SheetWindowTest::userPictureWinsOverTheBox()
{
    Window2 &sheet = openSheet();
    // An image held in memory, not a JPEG, so its colour can be compared exactly.
    QImage own(575, 748, QImage::Format_ARGB32_Premultiplied);
    own.fill(QColor(10, 20, 30));
    Module1.P2 = own;
    // With the flag set, P2 is used even though the box names Blue.
    Module1.UseJPGFlag = true;
    backgroundBox->setCurrentText(QStringLiteral("Blue"));
    sheet.DoRefresh();
    QCOMPARE(QColor(render(sheet).pixel(5, 5)), QColor(10, 20, 30));
}

void SheetWindowTest::freeSpacePictureIsSqueezedToTheCentre()
{
    Window2 &sheet = openSheet();
    Module1.FreeSPicture = QStringLiteral("toy"); // 300 x 200: red left half, blue right half
    sheet.DoRefresh();
    // 300 x 200 becomes 45 x 45, so the picture's shape is not kept.
    QCOMPARE(Module1.MyPicture.size(), QSize(45, 45));
    const QImage image = render(sheet);
    // Column 119 falls in the picture's left half, which is red, and 160 in its right half, which
    // is blue.
    QVERIFY(centreColour(image, 119).red() > 200 && centreColour(image, 119).blue() < 60);
    QVERIFY(centreColour(image, 160).blue() > 200 && centreColour(image, 160).red() < 60);
    // The whole picture fits the 45 x 45 square: its right edge is at 117 + 44.
    QVERIFY(QColor(image.pixel(161, 250)).blue() > 200);
}

void SheetWindowTest::customNameGivesBlankCentres()
{
    Window2 &sheet = openSheet();
    // The first refresh shows Cross, so the white centre below is a change of picture.
    sheet.DoRefresh();
    Module1.FreeSPicture = QStringLiteral("Custom");
    sheet.DoRefresh();
    QVERIFY(isWhite(centreColour(render(sheet), 140).rgb()));
    // Even with no picture, MyPicture keeps its 45 x 45 size.
    QCOMPARE(Module1.MyPicture.size(), QSize(45, 45));
}

void SheetWindowTest::picturesAreReadOnceAndRetriedWhenMissing()
{
    Window2 &sheet = openSheet();
    const QString toyFile = QDir(resources->path()).filePath(QStringLiteral("toy.jpg"));
    const QString kept = toyFile + QStringLiteral(".kept");

    // Missing: the centres keep the cross.
    QVERIFY(QFile::rename(toyFile, kept));
    sheet.DoRefresh();
    Module1.FreeSPicture = QStringLiteral("Toy");
    sheet.DoRefresh();
    QCOMPARE(centreColour(render(sheet), 140).red(), 200);

    // Put back: shown on the next choice, without a restart.
    QVERIFY(QFile::rename(kept, toyFile));
    // After the rename back, the next refresh reads the file without any cache clearing.
    sheet.DoRefresh();
    QVERIFY(centreColour(render(sheet), 160).blue() > 200);

    // Read once: gone from the folder now, it still shows whenever it is chosen.
    QVERIFY(QFile::remove(toyFile));
    // Switching to Cross and back makes Toy be chosen again after its file is deleted. It still
    // shows from the copy read earlier.
    Module1.FreeSPicture = QStringLiteral("Cross");
    sheet.DoRefresh();
    Module1.FreeSPicture = QStringLiteral("Toy");
    sheet.DoRefresh();
    QVERIFY(centreColour(render(sheet), 160).blue() > 200);
}

namespace {

// The title painted into a white box of `width` on an image: the columns its ink spans.
std::pair<int, int> titleInk(const TitleLook &look, int width)
{
    // Only the title's own height is used, so every non-white pixel comes from the title.
    QImage image(width, Sheet::Title1Rect.height(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    SheetPainter::paintTitle(painter, image.rect(), look);
    painter.end();
    // When nothing is painted, the result stays {width, -1}.
    int left = width, right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < width; ++x)
            if (!isWhite(image.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

} // namespace

void SheetWindowTest::titleFittedToEachWidth()
{
    // Pages paint the same title again and again, and a narrower box or another title in between must still
    // be fitted to its own width.
    TitleLook look;
    look.text = QStringLiteral("ST MARY'S CHURCH BINGO!");
    const int wide = Sheet::Title1Rect.width();
    const std::pair<int, int> first = titleInk(look, wide);
    // Widths shrink, grow back to full and shrink again, so a fit kept from an earlier width would
    // show.
    for (const int width : {wide / 2, wide / 3, wide, wide / 2}) {
        const auto [left, right] = titleInk(look, width);
        // No ink in the outermost columns, which would mean the title had been cut.
        QVERIFY2(left > 0 && right < width - 1,
                 qPrintable(QStringLiteral("%1 wide: ink from %2 to %3").arg(width).arg(left).arg(right)));
        // Shrunk no more than needed: it fills most of its box.
        QVERIFY2(right - left > width * 3 / 4, qPrintable(QString::number(width)));
    }
    // Full width after the narrower ones gives the very same ink as the first call.
    QCOMPARE(titleInk(look, wide), first);
}

void SheetWindowTest::titleStaysInsideItsLabel_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("italic");
    // Whether the text is drawn at its normal size or has to be shrunk to fit.
    QTest::addColumn<bool>("fitsAsItIs");
    QTest::newRow("23 letters, bold") << QStringLiteral("ST MARY'S CHURCH BINGO!") << false << false;
    QTest::newRow("23 wide letters, bold italic") << QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWW") << true << false;
    QTest::newRow("short") << QStringLiteral("Friday Bingo") << false << true;
    // clang-format on
}

void SheetWindowTest::titleStaysInsideItsLabel()
{
    QFETCH(QString, text);
    QFETCH(bool, italic);
    QFETCH(bool, fitsAsItIs);
    // A white backdrop makes every non-white pixel in the title's rows count as ink. The whole
    // sheet width is scanned, not just the label.
    backgroundBox->setCurrentText(QStringLiteral("White"));
    Window2 &sheet = openSheet();
    sheet.DoRefresh();
    sheet.Title1->setText(text);
    sheet.Title1->setItalic(italic);
    const QImage image = render(sheet);

    const QRect box = Sheet::Title1Rect;
    int left = Sheet::Width, right = -1;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = 0; x < Sheet::Width; ++x)
            if (!isWhite(image.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // A title cut by its label has ink in the label's outermost columns.
    QVERIFY2(left > box.left() && right < box.right(),
             qPrintable(QStringLiteral("ink from %1 to %2").arg(left).arg(right)));
    if (fitsAsItIs) {
        // Unshrunk, the label must match pixel for pixel a plain centred single line drawn in the
        // title's font.
        QImage plain(box.size(), QImage::Format_ARGB32);
        plain.fill(Qt::white);
        QPainter painter(&plain);
        painter.setFont(SheetPainter::titleFont(sheet.Title1->look()));
        painter.setPen(Qt::black);
        painter.drawText(plain.rect(), Qt::AlignCenter | Qt::TextSingleLine, text);
        painter.end();
        QCOMPARE(image.copy(box), plain);
    } else {
        // Shrunk no more than needed: it still fills nearly the whole label.
        QVERIFY2(right - left > box.width() - 40, qPrintable(QStringLiteral("%1 wide").arg(right - left)));
    }
}

QTEST_MAIN(SheetWindowTest)
#include "sheet_window.moc"
