// The background and free-space boxes, "Use JPG" and "Retina Display".

#include "PanelFixture.h"

#include "support/Files.h"

#include "panel/Window1.h"
#include "prefs/PrefModule.h"
#include "settings/Module1.h"
#include "sheet/Pictures.h"
#include "sheet/SheetGeometry.h"
#include "sheet/Window2.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>

namespace {

// 1000 x 500, a colour per quarter, so stretching and proportions show in the sheet's corners and middle.
QImage quarters()
{
    // Each quarter is 500 x 250, so when the picture is stretched onto a sheet of another shape
    // the colour boundaries still meet in the sheet's middle in both directions.
    QImage image(1000, 500, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 500, 250, Qt::red);
    painter.fillRect(500, 0, 500, 250, Qt::blue);
    painter.fillRect(0, 250, 500, 250, Qt::green);
    painter.fillRect(500, 250, 500, 250, Qt::yellow);
    return image;
}

// Each channel is compared on its own and must lie within 40 of the expected one; for example
// (230, 20, 15) counts as red (255, 0, 0), while (200, 0, 0) does not.
bool near(QColor actual, QColor expected)
{
    const int tolerance = 40; // JPEG coding
    return qAbs(actual.red() - expected.red()) <= tolerance && qAbs(actual.green() - expected.green()) <= tolerance
        && qAbs(actual.blue() - expected.blue()) <= tolerance;
}

// Returns false at the first pixel that is not pure white; a null image has no pixels and so
// counts as all white.
bool allWhite(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                return false;
    return true;
}

// A real JPEG whose header claims a picture far beyond what may be allocated.
QByteArray hugeJpegHeader()
{
    // A 16 x 16 picture is encoded first so that every other part of the stream stays valid and
    // only the claimed size is false.
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "JPEG");
    // Locates the frame header so that its size fields can be overwritten in place.
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    Q_ASSERT(frame >= 0);
    // After the marker: length (2), precision (1), height (2), width (2).
    for (qsizetype i = frame + 5; i < frame + 9; ++i)
        bytes[i] = char(0xFD);
    // Bytes frame+5 to frame+8 are height and width, two bytes each, so both read 0xFDFD = 65021,
    // which claims a picture of about 4.2 billion pixels.
    return bytes;
}

// Quality 95 keeps the decoded colours well within the 40-step tolerance of near().
QByteArray jpegBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

// Whether a file dialog given `filter` lists `name`: its patterns match case-sensitively, as on Linux.
bool listed(const QString &filter, const QString &name)
{
    // Takes the text between the first '(' and the ')' after it: "JPEG (*.jpg *.JPG)" gives "*.jpg
    // *.JPG". Each space-separated pattern becomes an anchored regular expression that matches
    // case-sensitively. "*.jpg" therefore matches "photo.jpg" but not "photo.JPG" or
    // "photo.jpg.txt". A filter without '(' yields no patterns and lists nothing.
    const QString patterns = filter.section(u'(', 1).section(u')', 0, 0);
    for (const QString &pattern : patterns.split(u' ', Qt::SkipEmptyParts))
        if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern)).match(name).hasMatch())
            return true;
    return false;
}

} // namespace

class PanelPicturesTest : public QObject
{
    Q_OBJECT
private slots:
    // Each test gets fresh windows and settings from a new fixture, while the temporary directory
    // is shared by every test of this object.
    void init()
    {
        f = std::make_unique<PanelFixture>();
        QVERIFY(files.isValid());
    }
    // Destroying the fixture before the next init keeps windows and fake-dialog records from
    // leaking between tests.
    void cleanup() { f.reset(); }

    void openingShowsLoadedPictures();
    void backgroundChoice_data();
    void backgroundChoice();
    void freeSpaceNames_data();
    void freeSpaceNames();
    void storedFreeSpaceNameInSmallLetters();
    void userPictureFillsSheet();
    void builtInBackgroundAfterUserPicture();
    void cancelledUseJpgChangesNothing();
    void useJpgDialogListsJpgInAnyCase_data();
    void useJpgDialogListsJpgInAnyCase();
    void undecodableFiles_data();
    void undecodableFiles();
    void retinaSwitch();

private:
    // Returns an empty string when the save fails, which userPictureFillsSheet checks for; a
    // repeated call overwrites the same file.
    QString writeQuarters(const QString &name = QStringLiteral("quarters.jpg"))
    {
        const QString path = files.filePath(name);
        return quarters().save(path, "JPEG", 95) ? path : QString();
    }
    // The answer has to be queued before the click, because the button's handler asks the fake
    // dialog during mouseClick. An empty path plays the part of a cancelled dialog.
    void useJpg(Window1 &panel, const QString &path)
    {
        f->fake.openFileAnswers << path;
        QTest::mouseClick(panel.UseJPG, Qt::LeftButton);
    }

    // Owned per test; cleanup resets it.
    std::unique_ptr<PanelFixture> f;
    // Created once with the test object, so writes from different tests land in the same
    // directory.
    QTemporaryDir files;
};

// Shows that opening applies the stored background "Artistic" and the stored free-space picture
// "Cross" without rewriting either name.
void PanelPicturesTest::openingShowsLoadedPictures()
{
    f->openPanel();
    Window2 &sheet = f->sheet();
    const QImage artistic = Pictures::background(QStringLiteral("Artistic"));
    QVERIFY(!artistic.isNull());
    QCOMPARE(sheet.backdrop(), artistic);
    // The free-space canvas starts at the first of the sheet's canvas positions.
    QCOMPARE(sheet.C1->pos(), Sheet::CanvasPositions[0]);
    QVERIFY(!allWhite(Module1.MyPicture)); // the cross
    QCOMPARE(Module1.Background, QStringLiteral("Artistic"));
    QCOMPARE(Module1.FreeSPicture, QStringLiteral("Cross"));
}

void PanelPicturesTest::backgroundChoice_data()
{
    // clang-format off
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("choice");
    QTest::newRow("water") << "Artistic" << "Water";
    QTest::newRow("white") << "Artistic" << "White";
    // The list follows the stored name, so choosing the first item is still a change.
    QTest::newRow("first item after another") << "Water" << "White";
    // The box shows "blue" exactly as stored, yet choosing "Green" must still be taken as a
    // change.
    QTest::newRow("stored in small letters") << "blue" << "Green";
    // clang-format on
}

void PanelPicturesTest::backgroundChoice()
{
    QFETCH(QString, stored);
    QFETCH(QString, choice);
    Module1.Background = stored;
    Window1 &panel = f->openPanel();
    Window2 &sheet = f->sheet();
    // The box shows the stored text as it is, even in small letters.
    QCOMPARE(panel.BCPicture->currentText(), stored);
    QCOMPARE(Module1.Background, stored); // opening rewrites nothing
    QCOMPARE(sheet.backdrop(), Pictures::background(stored));

    // Focus is placed on the box first, so that the check below can show it moved to ComboBox2.
    panel.BCPicture->setFocus();
    // The index comes from Pictures::backgroundNames, which the lists test in panel_window shows
    // is the box's own order.
    panel.BCPicture->setCurrentIndex(Pictures::backgroundNames().indexOf(choice));

    QCOMPARE(Module1.Background, choice);
    QCOMPARE(panel.focusWidget(), panel.ComboBox2);
    const QImage expected = Pictures::background(choice);
    QVERIFY(!expected.isNull());
    QCOMPARE(sheet.backdrop(), expected);
}

void PanelPicturesTest::freeSpaceNames_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("blank");
    // Unlike the background, a free-space name is stored in its table spelling: "custom" becomes
    // "Custom" and a blank picture, "WEDDING CAKE" becomes "Wedding Cake", and an unknown name
    // falls back to "Cross".
    QTest::newRow("chosen") << "Flower" << false << "Flower" << false;
    QTest::newRow("custom pasted") << "custom" << true << "Custom" << true;
    QTest::newRow("name pasted in capitals") << "WEDDING CAKE" << true << "Wedding Cake" << false;
    QTest::newRow("unknown name") << "Dragon" << true << "Cross" << false;
    // clang-format on
}

void PanelPicturesTest::freeSpaceNames()
{
    QFETCH(QString, text);
    QFETCH(bool, pasted);
    QFETCH(QString, stored);
    QFETCH(bool, blank);
    Window1 &panel = f->openPanel();
    // Captured before the change, so that the last check can tell whether the picture was
    // replaced.
    const QImage cross = Module1.MyPicture;

    panel.FSPicture->setFocus();
    if (pasted) {
        // Selecting everything and then inserting replaces the whole text in one edit, as a paste
        // does.
        panel.FSPicture->lineEdit()->selectAll();
        panel.FSPicture->lineEdit()->insert(text);
    } else {
        panel.FSPicture->setCurrentIndex(Pictures::freeSpaceNames().indexOf(text));
    }

    QCOMPARE(panel.FSPicture->currentText(), text);
    QCOMPARE(Module1.FreeSPicture, stored);
    QCOMPARE(panel.focusWidget(), panel.ComboBox2);
    // The free-space canvas shows the very image held in Module1.MyPicture.
    QCOMPARE(f->sheet().C1->backdrop(), Module1.MyPicture);
    QCOMPARE(Module1.MyPicture.size(), QSize(45, 45));
    QCOMPARE(allWhite(Module1.MyPicture), blank);
    // The picture stays equal to the cross exactly when the stored name is "Cross", which also
    // covers the unknown "Dragon".
    QCOMPARE(Module1.MyPicture == cross, stored == QLatin1String("Cross"));
}

void PanelPicturesTest::storedFreeSpaceNameInSmallLetters()
{
    Module1.FreeSPicture = QStringLiteral("toy");
    Window1 &panel = f->openPanel();
    QCOMPARE(panel.FSPicture->currentText(), QStringLiteral("toy"));
    // Unlike the background, opening rewrites a free-space name to its table spelling while the
    // box keeps showing "toy".
    QCOMPARE(Module1.FreeSPicture, QStringLiteral("Toy"));
    QVERIFY(!allWhite(f->sheet().C1->backdrop()));
}

void PanelPicturesTest::userPictureFillsSheet()
{
    Window1 &panel = f->openPanel();
    const QString path = writeQuarters();
    QVERIFY(!path.isEmpty());
    useJpg(panel, path);

    // The open-file dialog is the only fake call that is made.
    QCOMPARE(f->fake.calls, QStringList{QStringLiteral("open-file")});
    QVERIFY(Module1.UseJPGFlag);
    // The 1000 x 500 file becomes a 575 x 748, 32-bit picture whatever its own size.
    QCOMPARE(Module1.P2.size(), QSize(575, 748));
    QCOMPARE(Module1.P2.depth(), 32);

    const QImage backdrop = f->sheet().backdrop();
    QCOMPARE(backdrop.size(), QSize(575, 748));
    // The corner points sit 5 px inside each edge (575 - 6 = 569, 748 - 6 = 742). The sheet's
    // centre is (287.5, 374), so x 260 and 320 and y 340 and 410 fall on either side of it.
    const struct {
        QPoint at;
        QColor colour;
    } samples[] = {
        {{5, 5}, Qt::red},
        {{569, 5}, Qt::blue},
        {{5, 742}, Qt::green},
        {{569, 742}, Qt::yellow},
        // Either side of the middle: the picture is stretched, not fitted.
        {{260, 340}, Qt::red},
        {{320, 340}, Qt::blue},
        {{260, 410}, Qt::green},
        {{320, 410}, Qt::yellow},
    };
    // On failure the message gives the point and the colour actually found there.
    for (const auto &sample : samples)
        QVERIFY2(near(backdrop.pixelColor(sample.at), sample.colour),
                 qPrintable(QStringLiteral("at %1,%2: %3")
                                .arg(sample.at.x())
                                .arg(sample.at.y())
                                .arg(backdrop.pixelColor(sample.at).name())));
}

void PanelPicturesTest::builtInBackgroundAfterUserPicture()
{
    Window1 &panel = f->openPanel();
    useJpg(panel, writeQuarters());
    QVERIFY(Module1.UseJPGFlag);
    const QImage own = f->sheet().backdrop();

    // Choosing a built-in background records its name but leaves the user picture both in use and
    // on the sheet.
    panel.BCPicture->setCurrentIndex(Pictures::backgroundNames().indexOf(QStringLiteral("Blue")));

    QCOMPARE(Module1.Background, QStringLiteral("Blue"));
    QVERIFY(Module1.UseJPGFlag);
    QCOMPARE(f->sheet().backdrop(), own);
}

void PanelPicturesTest::cancelledUseJpgChangesNothing()
{
    Window1 &panel = f->openPanel();
    const QImage before = f->sheet().backdrop();
    // Fake waits count sheet refreshes, so an unchanged count shows that the cancel did not
    // refresh the sheet.
    const int refreshes = f->fake.waits.size();
    useJpg(panel, QString());

    QCOMPARE(f->fake.calls, QStringList{QStringLiteral("open-file")});
    QVERIFY(!Module1.UseJPGFlag);
    QVERIFY(Module1.P2.isNull());
    QCOMPARE(f->sheet().backdrop(), before);
    QCOMPARE(f->fake.waits.size(), refreshes); // not refreshed
}

void PanelPicturesTest::useJpgDialogListsJpgInAnyCase_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shown");
    // All six spellings of ".jpg" must be listed; ".jpeg", another extension, a trailing ".txt",
    // and a name without a dot must not.
    for (const char *name : {"photo.jpg", "photo.JPG", "photo.Jpg", "photo.jPg", "photo.jpG", "PHOTO.JpG"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    for (const char *name : {"photo.jpeg", "photo.JPEG", "photo.png", "photo.jpg.txt", "photojpg"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
    // clang-format on
}

void PanelPicturesTest::useJpgDialogListsJpgInAnyCase()
{
    QFETCH(QString, name);
    QFETCH(bool, shown);
    // The dialog is cancelled; only the filter it was given matters.
    useJpg(f->openPanel(), QString());
    // value(0) yields an empty filter if no dialog was asked, and an empty filter lists nothing,
    // so every "shown" row then fails.
    const QString filter = f->fake.openFileFilters.value(0);
    QVERIFY2(listed(filter, name) == shown, qPrintable(filter));
}

void PanelPicturesTest::undecodableFiles_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ownPictureBefore");
    QTest::addColumn<bool>("fifo"); // the name is a FIFO rather than a file with these bytes

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A valid picture in another format, given a JPEG name in the row below.
    quarters().save(&buffer, "PNG");

    // Four header bytes followed by 21 bytes of plain text, so the content is not a whole picture.
    const QByteArray corrupt = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray("this is not a picture", 21);
    const QByteArray whole = jpegBytes(quarters());
    QTest::newRow("corrupt") << "corrupt.jpg" << corrupt << false << false;
    QTest::newRow("empty") << "empty.jpg" << QByteArray() << false << false;
    QTest::newRow("PNG named .jpg") << "drawing.JPG" << png << false << false;
    QTest::newRow("huge dimensions") << "huge.jpg" << hugeJpegHeader() << false << false;
    QTest::newRow("corrupt, own picture in use") << "broken.jpg" << corrupt << true << false;
    // left(3000) keeps only the first 3000 bytes, and chopped(2) drops the last two bytes, where
    // the row name places the end marker.
    QTest::newRow("cut off after 3,000 bytes") << "cut.jpg" << whole.left(3000) << false << false;
    QTest::newRow("end-of-image marker missing") << "unended.jpg" << whole.chopped(2) << false << false;
    // The bytes of this row are not used; a FIFO is made in their place.
    QTest::newRow("FIFO") << "pipe.jpg" << QByteArray() << false << true;
    // clang-format on
}

void PanelPicturesTest::undecodableFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ownPictureBefore);
    QFETCH(bool, fifo);
    Window1 &panel = f->openPanel();
    // This row starts with the quarters picture already in use, so a failed load must leave the
    // flag set.
    if (ownPictureBefore)
        useJpg(panel, writeQuarters());
    // Snapshots taken before the failed load; each one must come through unchanged.
    const QImage backdrop = f->sheet().backdrop();
    const QImage p2 = Module1.P2;
    const QImage p = Module1.P;
    const QString path = files.filePath(name);
    // Opening a FIFO would wait for a writer forever.
    if (fifo)
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(writeFile(path, bytes));

    useJpg(panel, path);

    // Exactly one message must be shown, and it must name the file.
    QCOMPARE(f->fake.messages.size(), 1);
    const QString message = f->fake.messages.first();
    QVERIFY2(message.contains(name) && message.contains(QLatin1String("could not be read as a JPEG picture")),
             qPrintable(message));
    QCOMPARE(Module1.UseJPGFlag, ownPictureBefore);
    QCOMPARE(Module1.P2, p2);
    QCOMPARE(Module1.P, p);
    QCOMPARE(f->sheet().backdrop(), backdrop);
}

void PanelPicturesTest::retinaSwitch()
{
    Window1 &panel = f->openPanel();
    QVERIFY(!panel.CheckBox1->isChecked());
    const int refreshes = f->fake.waits.size();

    // Each click toggles the preference at once, and two clicks bring it back to off.
    QTest::mouseClick(panel.CheckBox1, Qt::LeftButton);
    QVERIFY(prefModule.RetinaDisplay);
    QTest::mouseClick(panel.CheckBox1, Qt::LeftButton);
    QVERIFY(!prefModule.RetinaDisplay);
    QCOMPARE(f->fake.waits.size(), refreshes); // the sheet is left alone
}

QTEST_MAIN(PanelPicturesTest)
#include "panel_pictures.moc"
