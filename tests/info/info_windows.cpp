// The help window, the about box and the version window: their texts, layout, buttons and single instances.

#include "support/FakeOutside.h"
#include "support/Patience.h"

#include "BuildInfo.h"
#include "info/AboutBox.h"
#include "info/Help.h"
#include "info/selfTest.h"
#include "update/updateWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {
// The help text, paragraph by paragraph, with its leading spaces.
const QStringList expectedParagraphs = {
    QStringLiteral("This application was developed to make quillbrook.  Each Bingo Sheet has four Bingo Cards with "
                   "unique random numbers.  You can add two Titles, select the Bingo Sheet Background and select the "
                   "\"Free Space\" Picture."),
    QStringLiteral("When you launch Quillbrook, you see the Control Panel and after a moment, the Bingo Sheet."),
    QStringLiteral("          a.  Each Title has a field to enter the desired text (up to 23 characters), a drop-down "
                   "menu for the font size (40, 36, 32, 28), a drop-down menu for the font color (black, red, blue, "
                   "green, gray and white) and checkboxes for bold and italic choices."),
    QStringLiteral("          b.  Set up each Title as desired.  Changes will be seen immediately."),
    QStringLiteral("        c.  Select the Bingo Sheet background using the drop-down menu (White, Green, Blue, Water, "
                   "and Artistic) or click on the \"Use JPG\" button to select your own image.  If you choose to use "
                   "your own JPG image, it is best to pick an image with \"Portrait\" layout because the image will be "
                   "stretched to fit the Bingo Sheet.  The change will be seen immediately."),
    QStringLiteral("        d.  Select the \"Free Space\" Picture in the center of each Bingo Card using the drop-down "
                   "menu (Birthday Cake, Toy, Flower, Wedding Cake, Diamond Ring, Cross and Baby).  The change will be "
                   "seen immediately."),
    QStringLiteral("Note:  Click on the Bingo Sheet to see the full colors; Bingo Sheet colors are muted when the "
                   "Control Panel window is active (clicked)."),
    QStringLiteral("When you are happy with the Bingo Sheet, click on the \"Print Sheet\" button."),
    QStringLiteral("        a.  Make sure you set the Copies to \"1\" (you do not want duplicate copies).  The dialog "
                   "box that appears has four choices."),
    QStringLiteral("        b.  Click on the \"PDF\" button if you want to make a pdf file (this would be unusual)."),
    QStringLiteral("        c.  Click on the \"Preview\" button if you want to see the image before printing (good "
                   "idea if you want to see the image at a higher scale)."),
    QStringLiteral("        d.  Click on the \"Cancel\" button if you decide to make changes before printing."),
    QStringLiteral("        e.  Click on the \"Print\" button to print the image."),
    QStringLiteral("Click on the Control Panel's \"Print Sheet\" button to make another Bingo Sheet."),
    QStringLiteral("Control Panel settings are saved between sessions."),
    QString(), // the icon credit, checked on its own
    QStringLiteral("Important Note:  Because this application uses a screenshot to print the Bingo Sheet, you need a "
                   "screen resolution of at least 1024 x 768 (the Bingo Sheet window is 748 pixels high).  The Dock "
                   "should be set to not interfere."),
    QStringLiteral("The Caller (Game > Call Numbers...) is worked from the keyboard:  Return or Space makes the next "
                   "call, Ctrl+Z undoes the last call, P pauses automatic calling and P again lets it go on, B "
                   "(\"Bingo!\") puts the card number field in focus for a claim and holds automatic calling, Return "
                   "there checks the card, Escape leaves the field, and F5 shows or hides the hall display."),
};

// Turns a data row's title into the window that showWindow gives back for it. Any title other than
// "Help" or "About..." falls through to selfTest, which is how the "Self Test" rows reach the
// version window. The address is returned so that every row can handle its window as a plain
// QWidget.
QWidget *showByTitle(const QString &title)
{
    if (title == QLatin1String("Help"))
        return &Help::showWindow();
    if (title == QLatin1String("About..."))
        return &AboutBox::showWindow();
    return &selfTest::showWindow();
}

// Uses the same title mapping as showByTitle, but calls existing(). singleInstance expects this to
// be null whenever no window of that kind is open.
QWidget *existingByTitle(const QString &title)
{
    if (title == QLatin1String("Help"))
        return Help::existing();
    if (title == QLatin1String("About..."))
        return AboutBox::existing();
    return selfTest::existing();
}
} // namespace

// Every test function gets a fresh FakeOutside from init() and drops it in cleanup(). The about
// buttons' addresses are then read from fake->openedUrls, not opened for real.
class InfoWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void helpParagraphs_data();
    void helpParagraphs();
    void helpTextForm();
    void helpWindowShowsTheText();
    void typingChangesNothing();
    void windows_data();
    void windows();
    void controls_data();
    void controls();
    void singleInstance_data();
    void singleInstance();
    void aboutFonts();
    void aboutButtonsOpenAddresses_data();
    void aboutButtonsOpenAddresses();
    void checkForUpdatesOpensUpdateWindow_data();
    void checkForUpdatesOpensUpdateWindow();

private:
    // Held by pointer so that each test function starts with a new fake and no URLs left over from
    // the one before.
    std::unique_ptr<FakeOutside> fake;
};

void InfoWindowsTest::init()
{
    fake = std::make_unique<FakeOutside>();
}

// Closes every info window and the update window that a test left open. Without this,
// singleInstance would find a window from an earlier test where it verifies that none exists yet.
void InfoWindowsTest::cleanup()
{
    for (QWidget *window :
         {static_cast<QWidget *>(Help::existing()), static_cast<QWidget *>(AboutBox::existing()),
          static_cast<QWidget *>(selfTest::existing()), static_cast<QWidget *>(updateWindow::existing())})
        if (window)
            window->close();
    fake.reset();
}

// Adds one row per expected paragraph. It skips the empty entry at index 15, the icon credit,
// which helpTextForm checks instead. Row names count from 1 while index counts from 0.
void InfoWindowsTest::helpParagraphs_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("paragraph");
    for (int i = 0; i < expectedParagraphs.size(); ++i)
        if (!expectedParagraphs[i].isEmpty())
            QTest::addRow("paragraph %d", i + 1) << i << expectedParagraphs[i];
}

void InfoWindowsTest::helpParagraphs()
{
    QFETCH(int, index);
    QFETCH(QString, paragraph);
    // Paragraphs are separated by two carriage returns, not newlines. There must be 18 of them, as
    // many as expectedParagraphs holds.
    const QStringList paragraphs = Help::helpText().split(QStringLiteral("\r\r"));
    QCOMPARE(paragraphs.size(), 18);
    QCOMPARE(paragraphs[index], paragraph);
}

// The text may use '\r' only. It must not end with one or hold three in a row, so that splitting
// on "\r\r" never yields a stray part: "a\r\r\rb" would give "a" and "\rb".
void InfoWindowsTest::helpTextForm()
{
    const QString text = Help::helpText();
    QVERIFY(!text.contains(QLatin1Char('\n')));
    QVERIFY(!text.endsWith(QLatin1Char('\r')));
    QVERIFY(!text.contains(QStringLiteral("\r\r\r")));
    // The icon credit: one line of its own, saying who drew the icon.
    const QString credit = text.split(QStringLiteral("\r\r"))[15];
    QVERIFY(!credit.contains(QLatin1Char('\r')));
    QVERIFY(credit.contains(QStringLiteral("icon"), Qt::CaseInsensitive));
    QVERIFY(credit.contains(QStringLiteral("Quillbrook")));
}

// The field's "\n\n" breaks must line up one for one with the help text's "\r\r", so every
// paragraph is shown and each is set off by an empty line. The field is read-only, has no
// horizontal scroll bar, and Tab moves the focus away instead of typing a tab.
void InfoWindowsTest::helpWindowShowsTheText()
{
    Help &help = Help::showWindow();
    const QStringList shown = help.EditField1->toPlainText().split(QStringLiteral("\n\n"));
    QCOMPARE(shown, Help::helpText().split(QStringLiteral("\r\r")));
    QVERIFY(help.EditField1->isReadOnly());
    QCOMPARE(help.EditField1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(help.EditField1->tabChangesFocus());
}

// Everything is selected first, so if the field were editable, the typed letters, Backspace,
// Delete, Return, Ctrl+X (cut) and Ctrl+V (paste) would each replace or remove the whole text. The
// text must come out exactly as before.
void InfoWindowsTest::typingChangesNothing()
{
    Help &help = Help::showWindow();
    const QString before = help.EditField1->toPlainText();
    help.EditField1->setFocus();
    help.EditField1->selectAll();
    QTest::keyClicks(help.EditField1, QStringLiteral("typed"));
    QTest::keyClick(help.EditField1, Qt::Key_Backspace);
    QTest::keyClick(help.EditField1, Qt::Key_Delete);
    QTest::keyClick(help.EditField1, Qt::Key_Return);
    QTest::keyClick(help.EditField1, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(help.EditField1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(help.EditField1->toPlainText(), before);
}

// The titles are the keys that showByTitle and existingByTitle map, and the sizes are fixed pixel
// sizes. singleInstance_data reuses these same rows.
void InfoWindowsTest::windows_data()
{
    // clang-format off
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::newRow("help") << "Help" << QSize(350, 348);
    QTest::newRow("about box") << "About..." << QSize(365, 258);
    QTest::newRow("version window") << "Self Test" << QSize(212, 102);
    // clang-format on
}

// Minimum and maximum sizes both equal the size, so the window cannot be resized. Its flags allow
// a close button but neither a minimize nor a maximize button.
void InfoWindowsTest::windows()
{
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QWidget *window = showByTitle(title);
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->size(), size);
    QCOMPARE(window->minimumSize(), size);
    QCOMPARE(window->maximumSize(), size);
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

// Each row names a child control found by objectName in the window with that title, with its
// geometry inside the window, its text and whether its font is bold. A null text means the text is
// not compared here: the help area's text is checked by the help tests and the credits by
// aboutFonts.
void InfoWindowsTest::controls_data()
{
    // clang-format off
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");

    // LongVersion from BuildInfo must be shown the same way in both the about box and the version
    // window.
    const QString version = QString::fromUtf8(LongVersion);
    QTest::newRow("help text area") << "Help" << "EditField1" << QRect(20, 19, 310, 309) << QString() << false;
    QTest::newRow("about name") << "About..." << "StaticText1" << QRect(20, 20, 325, 45) << "Quillbrook" << true;
    QTest::newRow("about version caption") << "About..."
                                           << "StaticText3" << QRect(127, 60, 52, 20) << "Version:" << true;
    QTest::newRow("about version") << "About..." << "StaticText4" << QRect(180, 60, 57, 20) << version << true;
    QTest::newRow("about credits") << "About..." << "StaticText2" << QRect(130, 86, 104, 87) << QString() << false;
    QTest::newRow("about email") << "About..." << "PushButton1" << QRect(122, 185, 120, 21) << "Email Author" << true;
    QTest::newRow("about web") << "About..." << "PushButton2" << QRect(122, 217, 120, 21) << "Visit Web Site" << true;
    QTest::newRow("version caption") << "Self Test" << "StaticText1" << QRect(43, 20, 61, 20) << "Version:" << true;
    QTest::newRow("version") << "Self Test" << "StaticText2" << QRect(104, 20, 67, 20) << version << true;
    QTest::newRow("check button") << "Self Test"
                                  << "PushButton1" << QRect(28, 61, 157, 21) << "Check for Updates" << true;
    // clang-format on
}

void InfoWindowsTest::controls()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(bool, bold);

    QWidget *control = showByTitle(title)->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    QCOMPARE(control->font().bold(), bold);
    // Only rows given QString() skip the text check; isNull() tells those rows apart from rows
    // with text.
    if (text.isNull())
        return;
    // Labels are compared through QLabel::text, and every other control with text is taken to be a
    // push button.
    if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), text);
    else
        QCOMPARE(qobject_cast<QPushButton *>(control)->text(), text);
}

// Uses the same title rows as windows(); the size column goes unused here.
void InfoWindowsTest::singleInstance_data()
{
    windows_data();
}

// While a window is open, showWindow returns that same window instead of making a second one.
// After close(), existing() must be null at once. The widget's destruction is then waited for, up
// to EventBound, through the QPointer, and only after that is a new window shown, which must be
// visible and be the one existing() returns.
void InfoWindowsTest::singleInstance()
{
    QFETCH(QString, title);
    QVERIFY(!existingByTitle(title));
    const QPointer<QWidget> first = showByTitle(title);
    QCOMPARE(existingByTitle(title), first.data());
    QCOMPARE(showByTitle(title), first.data());

    first->close();
    QVERIFY(!existingByTitle(title));
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), EventBound); // discarded
    QWidget *second = showByTitle(title);
    QVERIFY(second->isVisible());
    QCOMPARE(existingByTitle(title), second);
}

// The name is 30 pixels high and centred, and the version caption and version are 12 pixels, with
// the version right-aligned. The credits label has five lines: "Developed by", a name, an empty
// line, "Sr. Beta Tester", and a name. The names are only checked to be non-empty.
void InfoWindowsTest::aboutFonts()
{
    AboutBox &about = AboutBox::showWindow();
    QCOMPARE(about.StaticText1->font().pixelSize(), 30);
    QCOMPARE(about.StaticText1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(about.StaticText3->font().pixelSize(), 12);
    QCOMPARE(about.StaticText4->font().pixelSize(), 12);
    QCOMPARE(about.StaticText4->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    const QStringList credits = about.StaticText2->text().split(QLatin1Char('\n'));
    QCOMPARE(credits.size(), 5);
    QCOMPARE(credits[0], QStringLiteral("Developed by"));
    QVERIFY(!credits[1].isEmpty());
    QCOMPARE(credits[2], QString());
    QCOMPARE(credits[3], QStringLiteral("Sr. Beta Tester"));
    QVERIFY(!credits[4].isEmpty());
}

// Both addresses come from BuildInfo constants, and the email address gets a "mailto:" prefix.
void InfoWindowsTest::aboutButtonsOpenAddresses_data()
{
    // clang-format off
    QTest::addColumn<QString>("button");
    QTest::addColumn<QUrl>("address");
    QTest::newRow("Email Author") << "PushButton1"
                                  << QUrl(QStringLiteral("mailto:") + QString::fromUtf8(AuthorMailAddress));
    QTest::newRow("Visit Web Site") << "PushButton2" << QUrl(QString::fromUtf8(PublisherWebAddress));
    // clang-format on
}

// The click must reach the fake, which records exactly one URL. The web address has to use https.
// The about box stays open, and it is still the same instance that existing() returns.
void InfoWindowsTest::aboutButtonsOpenAddresses()
{
    QFETCH(QString, button);
    QFETCH(QUrl, address);
    AboutBox &about = AboutBox::showWindow();
    about.findChild<QPushButton *>(button)->click();
    QCOMPARE(fake->openedUrls, QList<QUrl>{address});
    QCOMPARE(address.scheme(),
             button == QLatin1String("PushButton1") ? QStringLiteral("mailto") : QStringLiteral("https"));
    QCOMPARE(AboutBox::existing(), &about);
    QVERIFY(about.isVisible());
}

// Return is pressed either on the button itself or on the window as a whole. Both must open the
// update window.
void InfoWindowsTest::checkForUpdatesOpensUpdateWindow_data()
{
    // clang-format off
    QTest::addColumn<bool>("keyToWindow");
    QTest::newRow("Return on the button") << false;
    QTest::newRow("Return on the window") << true;
    // clang-format on
}

void InfoWindowsTest::checkForUpdatesOpensUpdateWindow()
{
    QFETCH(bool, keyToWindow);
    selfTest &version = selfTest::showWindow();
    // Because PushButton1 is the default button, Return pressed on the window activates it, and
    // the second row relies on that.
    QVERIFY(version.PushButton1->isDefault());
    QTest::keyClick(keyToWindow ? static_cast<QWidget *>(&version) : version.PushButton1, Qt::Key_Return);
    QVERIFY(updateWindow::existing()); // the application then closes the version window (tests/app)
}

// Uses QTEST_MAIN, not the GUI-less main of the game tests, because these tests show real widgets
// and send them key presses.
QTEST_MAIN(InfoWindowsTest)
#include "info_windows.moc"
