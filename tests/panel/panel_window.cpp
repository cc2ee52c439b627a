// The control panel as a window: its controls and their places, its position beside the sheet, keyboard
// focus, the default button, a restart through the preference file, and quitting on close.

#include "PanelFixture.h"

#include "panel/Window1.h"
#include "prefs/PrefModule.h"
#include "settings/Module1.h"
#include "sheet/MyOverlay1.h"
#include "sheet/Pictures.h"
#include "sheet/TitleLabel.h"
#include "sheet/Window2.h"

#include "support/Patience.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <climits>
#include <memory>

class PanelWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { f = std::make_unique<PanelFixture>(); }
    void cleanup() { f.reset(); }

    void window();
    void controls_data();
    void controls();
    void captionsShareOneSizeAndFit_data();
    void captionsShareOneSizeAndFit();
    void lists_data();
    void lists();
    void titleFields();
    void menuBarAboveContent();
    void storedPosition_data();
    void storedPosition();
    void movingRecordsPosition();
    void openingDrawsOverlay();
    void tabOrder();
    void returnPressesPrintSheet_data();
    void returnPressesPrintSheet();
    void restartRestoresEveryControl();
    void closingQuits();

private:
    std::unique_ptr<PanelFixture> f;
};

// The panel is titled "Quillbrook", has a fixed size of 268 x 377, and offers close and minimize
// but no maximize.
void PanelWindowTest::window()
{
    Window1 &panel = f->openPanel();
    QCOMPARE(panel.windowTitle(), QStringLiteral("Quillbrook"));
    QVERIFY(panel.isVisible());
    QCOMPARE(panel.size(), QSize(268, 377));
    QCOMPARE(panel.minimumSize(), panel.maximumSize()); // not resizable
    const Qt::WindowFlags flags = panel.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Without a menu bar the content area fills the whole window.
    QCOMPARE(panel.content->geometry(), QRect(0, 0, 268, 377));
}

void PanelWindowTest::controls_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text");
    // Text defaults to empty for controls that carry no caption of their own.
    const auto row = [](const char *name, QRect geometry, bool bold, const QString &text = {}) {
        QTest::newRow(name) << QString::fromLatin1(name) << geometry << bold << text;
    };
    row("BCPicture", {20, 271, 92, 20}, false);
    row("StaticText2", {20, 246, 94, 20}, true, "Background");
    row("ComboBox2", {14, 410, 80, 20}, false);
    row("BCTitle1", {22, 34, 226, 22}, true);
    row("StaticText3", {20, 11, 228, 20}, true, "Title 1 (up to 23 characters)");
    row("BCTitle2", {22, 151, 226, 22}, true);
    row("StaticText4", {22, 129, 226, 20}, true, "Title 2 (up to 23 characters)");
    row("MyPrint", {153, 303, 95, 20}, true, "Print Sheet");
    row("Title1FontSize", {22, 86, 61, 20}, false);
    row("StaticText1", {22, 62, 61, 20}, true, "Font Size");
    row("Title2FontSize", {22, 204, 61, 20}, false);
    row("StaticText6", {22, 179, 61, 20}, true, "Font Size");
    row("Title1Bold", {181, 62, 53, 20}, true, "Bold");
    row("Title2Bold", {181, 179, 53, 20}, true, "Bold");
    row("Title1Italic", {181, 87, 58, 20}, true, "Italic");
    row("Title2Italic", {181, 202, 58, 20}, true, "Italic");
    row("Title1Color", {97, 86, 70, 20}, false);
    row("StaticText7", {97, 62, 70, 20}, true, "Font Color");
    row("Title2Color", {97, 201, 70, 20}, false);
    row("StaticText8", {97, 179, 70, 20}, true, "Font Color");
    row("FSPicture", {124, 271, 124, 20}, false);
    row("StaticText9", {126, 246, 122, 20}, true, "Free Space Picture");
    row("Separator1", {20, 118, 228, 6}, false);
    row("Separator2", {22, 235, 226, 6}, false);
    row("UseJPG", {20, 303, 91, 20}, true, "Use JPG");
    row("CheckBox1", {75, 335, 122, 20}, true, "Retina Display");
    // clang-format on
}

void PanelWindowTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, bold);
    QFETCH(QString, text);
    Window1 &panel = f->openPanel();
    // findChild searches every level below content, so the next check then requires the control to
    // be a direct child.
    auto *control = panel.content->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), panel.content);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->font().bold(), bold);
    // QLabel derives from QFrame, so labels must be tested first; otherwise captions would land in
    // the separator branch and their text would go unchecked.
    if (auto *label = qobject_cast<QLabel *>(control)) {
        QCOMPARE(label->text(), text);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        QCOMPARE(button->text(), text);
    } else if (qobject_cast<QFrame *>(control)) {
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
    }
}

void PanelWindowTest::captionsShareOneSizeAndFit_data()
{
    // clang-format off
    QTest::addColumn<qreal>("pointSize"); // of the desktop's font; 0 leaves it as it is
    QTest::newRow("desktop font") << 0.0;
    QTest::newRow("large desktop font") << 13.0;
    // clang-format on
}

void PanelWindowTest::captionsShareOneSizeAndFit()
{
    QFETCH(qreal, pointSize);
    const QFont desktop = QApplication::font();
    // The guard puts the desktop font back even when a failed check returns early from the test.
    const auto restore = qScopeGuard([&desktop] { QApplication::setFont(desktop); });
    if (pointSize > 0) {
        QFont large = desktop;
        large.setPointSizeF(pointSize);
        QApplication::setFont(large);
    }
    Window1 &panel = f->openPanel();
    const QList<QLabel *> captions = panel.content->findChildren<QLabel *>();
    // The eight captions are StaticText1 to StaticText4 and StaticText6 to StaticText9.
    QCOMPARE(captions.size(), 8);
    // Every caption must have the pixel size of the first one.
    const int pixelSize = QFontInfo(captions.first()->font()).pixelSize();
    for (QLabel *caption : captions) {
        QVERIFY(caption->font().bold());
        QCOMPARE(QFontInfo(caption->font()).pixelSize(), pixelSize);
        // The caption's text must fit its box in pixels; for example "Title 1 (up to 23
        // characters)" must fit within 228 px.
        const int width = caption->fontMetrics().horizontalAdvance(caption->text());
        QVERIFY2(width <= caption->width(),
                 qPrintable(
                     QStringLiteral("%1: %2 px in a %3-px box").arg(caption->text()).arg(width).arg(caption->width())));
    }
}

void PanelWindowTest::lists_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    const QStringList sizes{"40", "36", "32", "28"};
    const QStringList colours{"Black", "Red", "Blue", "Green", "Gray", "White"};
    QTest::newRow("BCPicture") << "BCPicture" << QStringList{"White", "Green", "Blue", "Water", "Artistic"};
    // ComboBox2 holds no items.
    QTest::newRow("ComboBox2") << "ComboBox2" << QStringList{};
    QTest::newRow("Title1FontSize") << "Title1FontSize" << sizes;
    QTest::newRow("Title2FontSize") << "Title2FontSize" << sizes;
    QTest::newRow("Title1Color") << "Title1Color" << colours;
    QTest::newRow("Title2Color") << "Title2Color" << colours;
    QTest::newRow("FSPicture") << "FSPicture" << QStringList{"Birthday Cake", "Toy",   "Flower", "Wedding Cake",
                                                             "Diamond Ring",  "Cross", "Baby"};
    // clang-format on
}

void PanelWindowTest::lists()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    Window1 &panel = f->openPanel();
    auto *box = panel.content->findChild<QComboBox *>(name);
    QVERIFY(box);
    QStringList actual;
    for (int i = 0; i < box->count(); ++i)
        actual << box->itemText(i);
    QCOMPARE(actual, items);
    // The boxes are editable, yet with NoInsert and no completer a typed text never becomes a new
    // item and is never completed.
    QVERIFY(box->isEditable());
    QCOMPARE(box->insertPolicy(), QComboBox::NoInsert);
    QVERIFY(!box->completer());
}

void PanelWindowTest::titleFields()
{
    Window1 &panel = f->openPanel();
    for (QLineEdit *field : {panel.BCTitle1, panel.BCTitle2}) {
        QCOMPARE(field->maxLength(), 23);
        // Both title fields take at most 23 characters, centre their text and show a frame.
        QVERIFY(field->alignment() & Qt::AlignHCenter);
        QVERIFY(field->hasFrame());
    }
    QCOMPARE(panel.BCTitle1->text(), QStringLiteral("Title 1"));
    QCOMPARE(panel.BCTitle2->text(), QStringLiteral("Title 2"));
}

void PanelWindowTest::menuBarAboveContent()
{
    // The menu bar is created without a parent; the next check shows that the panel takes it over.
    auto *menuBar = new QMenuBar;
    menuBar->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("Quit"));
    // The panel is opened through instance() with the menu bar instead of through openPanel.
    Window1 &panel = Window1::instance(menuBar);

    QCOMPARE(menuBar->parentWidget(), &panel);
    QVERIFY(menuBar->isVisible());
    QCOMPARE(menuBar->geometry().top(), 0);
    QVERIFY(menuBar->height() > 0);
    // The content moves down by the menu bar's height, while the window's width stays at 268.
    QCOMPARE(panel.content->geometry(), QRect(0, menuBar->height(), 268, 377));
    QCOMPARE(panel.width(), 268);
    // The sheet stands beside the panel, whose client area includes the menu bar.
    QCOMPARE(f->sheet().geometry().topLeft(), QPoint(10 + 268 + 10, 45));
}

void PanelWindowTest::storedPosition_data()
{
    // clang-format off
    QTest::addColumn<QPoint>("stored"); // left, top
    QTest::addColumn<QPoint>("panel");
    QTest::addColumn<QPoint>("sheet");
    // The sheet stands 278 px to the right of the panel (width 268 plus a gap of 10): 10 + 278 =
    // 288, 500 + 278 = 778, and -5000 + 278 = -4722.
    QTest::newRow("defaults") << QPoint(10, 45) << QPoint(10, 45) << QPoint(288, 45);
    QTest::newRow("left 500, top 80") << QPoint(500, 80) << QPoint(500, 80) << QPoint(778, 80);
    QTest::newRow("off every screen") << QPoint(-5000, 9000) << QPoint(-5000, 9000) << QPoint(-4722, 9000);
    // Window systems place windows in 16-bit coordinates.
    QTest::newRow("largest numbers") << QPoint(INT_MAX, INT_MAX) << QPoint(32767, 32767) << QPoint(32767, 32767);
    QTest::newRow("smallest numbers") << QPoint(INT_MIN, INT_MIN) << QPoint(-32768, -32768) << QPoint(-32768, -32768);
    // 32700 + 278 = 32978 is beyond the 16-bit range, so the sheet stops at 32767 while the panel
    // does not move.
    QTest::newRow("sheet beyond the edge") << QPoint(32700, 0) << QPoint(32700, 0) << QPoint(32767, 0);
    // clang-format on
}

void PanelWindowTest::storedPosition()
{
    QFETCH(QPoint, stored);
    QFETCH(QPoint, panel);
    QFETCH(QPoint, sheet);
    prefModule.Window1Left = stored.x();
    prefModule.Window1Top = stored.y();
    Window1 &window = f->openPanel();

    QCOMPARE(window.geometry().topLeft(), panel);
    QCOMPARE(f->sheet().geometry().topLeft(), sheet);
    // Opening records nothing but what was stored.
    QCOMPARE(QPoint(prefModule.Window1Left, prefModule.Window1Top), stored);
}

void PanelWindowTest::movingRecordsPosition()
{
    Window1 &panel = f->openPanel();
    const QRect sheetBefore = f->sheet().geometry();

    panel.setGeometry(QRect(QPoint(321, 123), panel.size()));

    // The position is recorded from the move after setGeometry, which is why the compare waits for
    // it.
    QTRY_COMPARE_WITH_TIMEOUT(QPoint(prefModule.Window1Left, prefModule.Window1Top), QPoint(321, 123), EventBound);
    // The sheet stays where it is; it does not follow the panel.
    QCOMPARE(f->sheet().geometry(), sheetBefore);
}

void PanelWindowTest::openingDrawsOverlay()
{
    f->openPanel();
    QVERIFY(Module1.o);
    // Opening the panel draws the overlay at least once.
    QVERIFY(Module1.o->drawCount() >= 1);
}

void PanelWindowTest::tabOrder()
{
    Window1 &panel = f->openPanel();
    QVERIFY(QTest::qWaitForWindowActive(&panel, EventBound));
    // The list ends with BCPicture again, to check that Tab wraps round from the last control to
    // the first.
    const QList<QWidget *> order{panel.BCPicture,   panel.ComboBox2,      panel.BCTitle1,       panel.BCTitle2,
                                 panel.MyPrint,     panel.Title1FontSize, panel.Title2FontSize, panel.Title1Bold,
                                 panel.Title2Bold,  panel.Title1Italic,   panel.Title2Italic,   panel.Title1Color,
                                 panel.Title2Color, panel.UseJPG,         panel.FSPicture,      panel.CheckBox1,
                                 panel.BCPicture};
    panel.BCPicture->setFocus();
    QCOMPARE(QApplication::focusWidget(), panel.BCPicture);
    for (qsizetype i = 1; i < order.size(); ++i) {
        // Each Tab is sent to whichever widget holds the focus at that moment.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == order[i],
                 qPrintable(QStringLiteral("after %1 came %2")
                                .arg(order[i - 1]->objectName(),
                                     QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                 : QStringLiteral("nothing"))));
    }
}

void PanelWindowTest::returnPressesPrintSheet_data()
{
    // clang-format off
    QTest::addColumn<QString>("focus");
    // Return presses Print Sheet from the text fields, from Print Sheet itself, from the Use JPG
    // button and from a check box alike.
    QTest::newRow("title 1 field") << "BCTitle1";
    QTest::newRow("title 2 field") << "BCTitle2";
    QTest::newRow("the button itself") << "MyPrint";
    QTest::newRow("Use JPG button") << "UseJPG";
    QTest::newRow("check box") << "Title1Bold";
    // clang-format on
}

void PanelWindowTest::returnPressesPrintSheet()
{
    QFETCH(QString, focus);
    Window1 &panel = f->openPanel();
    QVERIFY(QTest::qWaitForWindowActive(&panel, EventBound));
    auto *control = panel.content->findChild<QWidget *>(focus);
    control->setFocus();
    QCOMPARE(QApplication::focusWidget(), control);

    QTest::keyClick(control, Qt::Key_Return);

    QCOMPARE(f->fake.printDialogs, 1);
    // Return must not activate Use JPG, even when that button holds the focus.
    QVERIFY(!f->fake.calls.contains(QStringLiteral("open-file")));
}

void PanelWindowTest::restartRestoresEveryControl()
{
    {
        Window1 &panel = f->openPanel();
        panel.BCTitle1->selectAll();
        QTest::keyClicks(panel.BCTitle1, QStringLiteral("Harvest Bingo"));
        panel.BCTitle2->clear();
        // The indexes follow the lists_data order: sizes 2 and 3 are "32" and "28", colours 4 and
        // 5 are Gray and White, background 3 is Water, and free-space picture 6 is Baby.
        panel.Title1FontSize->setCurrentIndex(2);              // 32
        panel.Title2FontSize->setCurrentIndex(3);              // 28
        panel.Title1Color->setCurrentIndex(4);                 // Gray
        panel.Title2Color->setCurrentIndex(5);                 // White
        // Title 1 starts bold, so this click turns bold off; Title 2 starts without italic, so the
        // next click turns italic on.
        QTest::mouseClick(panel.Title1Bold, Qt::LeftButton);   // off
        QTest::mouseClick(panel.Title2Italic, Qt::LeftButton); // on
        panel.BCPicture->setCurrentIndex(3);                   // Water
        panel.FSPicture->setCurrentIndex(6);                   // Baby
        QTest::mouseClick(panel.CheckBox1, Qt::LeftButton);    // on
        panel.setGeometry(QRect(QPoint(321, 123), panel.size()));
        // Waiting for the recorded position means the move is in the settings before they are
        // saved.
        QTRY_COMPARE_WITH_TIMEOUT(prefModule.Window1Left, 321, EventBound);
    }
    PanelFixture::closeWindows();
    // The shared state is reset between saving and loading, so every value checked below must come
    // from the preference file.
    prefModule.savePrefs();
    resetSharedState();
    prefModule.loadPrefs();

    Window1 &panel = f->openPanel();
    Window2 &sheet = f->sheet();
    QCOMPARE(panel.BCTitle1->text(), QStringLiteral("Harvest Bingo"));
    QCOMPARE(panel.BCTitle2->text(), QString());
    QCOMPARE(panel.Title1FontSize->currentText(), QStringLiteral("32"));
    QCOMPARE(panel.Title2FontSize->currentText(), QStringLiteral("28"));
    QCOMPARE(panel.Title1Color->currentText(), QStringLiteral("Gray"));
    QCOMPARE(panel.Title2Color->currentText(), QStringLiteral("White"));
    QVERIFY(!panel.Title1Bold->isChecked());
    QVERIFY(panel.Title2Bold->isChecked());
    QVERIFY(!panel.Title1Italic->isChecked());
    QVERIFY(panel.Title2Italic->isChecked());
    QCOMPARE(panel.BCPicture->currentText(), QStringLiteral("Water"));
    QCOMPARE(panel.FSPicture->currentText(), QStringLiteral("Baby"));
    QVERIFY(panel.CheckBox1->isChecked());
    QCOMPARE(panel.geometry().topLeft(), QPoint(321, 123));
    // The sheet stands at 321 + 268 + 10 = 599, at the panel's top.
    QCOMPARE(sheet.geometry().topLeft(), QPoint(321 + 268 + 10, 123));

    // The sheet shows it all from the moment the panel opens.
    QCOMPARE(sheet.Title1->text(), QStringLiteral("Harvest Bingo"));
    QCOMPARE(sheet.Title1->textSize(), 32);
    QCOMPARE(sheet.Title1->textColor(), QColor(125, 125, 125));
    QVERIFY(!sheet.Title1->bold());
    QCOMPARE(sheet.Title2->text(), QString());
    QCOMPARE(sheet.Title2->textSize(), 28);
    QCOMPARE(sheet.Title2->textColor(), QColor(255, 255, 255));
    QVERIFY(sheet.Title2->italic());
    QCOMPARE(sheet.backdrop(), Pictures::background(QStringLiteral("Water")));
    QCOMPARE(Module1.FreeSPicture, QStringLiteral("Baby"));
}

void PanelWindowTest::closingQuits()
{
    // Only the panel's own close handling may end the loop here.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    Window1 &panel = f->openPanel();
    const QPointer<Window1> panelLeft = &panel;
    const QPointer<Window2> sheetLeft = &f->sheet();
    QTimer closer;
    closer.setSingleShot(true);
    connect(&closer, &QTimer::timeout, &panel, &QWidget::close);
    // With an interval of 0 the close fires only once exec() below has started the event loop.
    closer.start(0);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If closing does not end the loop within EventBound, the loop exits with 1 and the test
    // fails.
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    watchdog.start(EventBound);

    const int result = QCoreApplication::exec();
    // Restored before the checks, so a failing check does not leave the setting off for later
    // tests.
    QGuiApplication::setQuitOnLastWindowClosed(true);
    // A result of 0 means the loop was ended by the panel's close handling and not by the
    // watchdog.
    QCOMPARE(result, 0);
    // Both windows closed and were deleted as the loop ended, the sheet with the program.
    QVERIFY(!panelLeft);
    QVERIFY(!sheetLeft);
}

QTEST_MAIN(PanelWindowTest)
#include "panel_window.moc"
