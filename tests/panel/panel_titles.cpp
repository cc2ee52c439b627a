// The title controls: text, size, colour, bold and italic reach the sheet's labels and the settings.

#include "PanelFixture.h"

#include "panel/Window1.h"
#include "settings/Module1.h"
#include "sheet/TitleLabel.h"
#include "sheet/TitleStyle.h"
#include "sheet/Window2.h"

#include "support/Patience.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
// The title timer ticks every 100 ms; the bound leaves room for a busy machine.
constexpr int TickBound = EventBound;
} // namespace

// Each slot checks one way a title control reaches Module1 at once and reaches the sheet's labels
// on the next timer tick.
class PanelTitlesTest : public QObject
{
    Q_OBJECT
private slots:
    // A new fixture for each test keeps the panel, the timer and the settings apart between tests.
    void init() { f = std::make_unique<PanelFixture>(); }
    void cleanup() { f.reset(); }

    void timerRunsEveryTenthOfASecond();
    void typedTitleReachesSheet_data();
    void typedTitleReachesSheet();
    void pastedLineBreaksAreDropped();
    void colourNames_data();
    void colourNames();
    void sizeChoice_data();
    void sizeChoice();
    void typedSizeDigitChangesNothing_data();
    void typedSizeDigitChangesNothing();
    void sizeTexts_data();
    void sizeTexts();
    void boldAndItalicRoundTrip_data();
    void boldAndItalicRoundTrip();
    void storedFlagTexts_data();
    void storedFlagTexts();
    void storedValuesOutsideTables();

private:
    // Waits until HandleTitles has run at least once more.
    bool waitForTick(Window1 &panel)
    {
        // The spy is connected before waiting, so only a timeout after this point counts. wait()
        // returns true at the first emission within TickBound and false if none comes.
        QSignalSpy tick(panel.TitleUpdate, &QTimer::timeout);
        return tick.wait(TickBound);
    }
    std::unique_ptr<PanelFixture> f;
};

// The timer is started when the panel opens and keeps repeating, because the labels are refreshed
// from it rather than from the edit signals.
void PanelTitlesTest::timerRunsEveryTenthOfASecond()
{
    Window1 &panel = f->openPanel();
    QVERIFY(panel.TitleUpdate->isActive());
    QVERIFY(!panel.TitleUpdate->isSingleShot());
    QCOMPARE(panel.TitleUpdate->interval(), 100);
}

void PanelTitlesTest::typedTitleReachesSheet_data()
{
    // clang-format off
    QTest::addColumn<int>("title");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("title 1") << 1 << "Spring Fair" << "Spring Fair";
    QTest::newRow("title 2") << 2 << "Grand Prize" << "Grand Prize";
    QTest::newRow("emptied") << 2 << "" << "";
    // Thirty characters are typed, and the field keeps only the first 23.
    QTest::newRow("23 characters at most") << 1 << "abcdefghijklmnopqrstuvwxyz0123" << "abcdefghijklmnopqrstuvw";
    // clang-format on
}

void PanelTitlesTest::typedTitleReachesSheet()
{
    QFETCH(int, title);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    Window1 &panel = f->openPanel();
    TitleParts t = titleParts(panel, title);
    // The label starts with the default text "Title N".
    QCOMPARE(t.label->text(), QStringLiteral("Title %1").arg(title));

    t.field->setFocus();
    // Selecting all and pressing Backspace empties the field, so keyClicks then types the whole
    // row text one key at a time.
    t.field->selectAll();
    QTest::keyClick(t.field, Qt::Key_Backspace);
    QTest::keyClicks(t.field, typed);

    QCOMPARE(t.field->text(), expected);
    // The setting follows each edit at once, while the label only follows on a timer tick, hence
    // the waiting compare below.
    QCOMPARE(t.myTitle, expected);
    QTRY_COMPARE_WITH_TIMEOUT(t.label->text(), expected, TickBound);
}

void PanelTitlesTest::pastedLineBreaksAreDropped()
{
    Window1 &panel = f->openPanel();
    QApplication::clipboard()->setText(QStringLiteral("Line one\r\nLine two\n"));
    panel.BCTitle1->selectAll();
    panel.BCTitle1->paste();

    // "\r\n" and the final "\n" are removed, which leaves 16 characters with the cursor after the
    // last one.
    QCOMPARE(panel.BCTitle1->text(), QStringLiteral("Line oneLine two"));
    QCOMPARE(panel.BCTitle1->cursorPosition(), 16);
    QCOMPARE(Module1.MyTitle1, QStringLiteral("Line oneLine two"));
    QTRY_COMPARE_WITH_TIMEOUT(Window2::instance().Title1->text(), QStringLiteral("Line oneLine two"), TickBound);
}

void PanelTitlesTest::colourNames_data()
{
    // clang-format off
    QTest::addColumn<int>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QColor>("colour");
    const QList<std::pair<QString, QColor>> table{{"Black", QColor(0, 0, 0)},      {"Red", QColor(255, 0, 0)},
                                                  {"Blue", QColor(0, 0, 255)},     {"Green", QColor(0, 255, 0)},
                                                  {"Gray", QColor(125, 125, 125)}, {"White", QColor(255, 255, 255)}};
    // Each colour is chosen for both titles, which gives 12 rows before the pasted ones.
    for (int title : {1, 2})
        for (const auto &[name, colour] : table)
            QTest::addRow("title %d %s", title, qPrintable(name)) << title << name << false << name << colour;
    QTest::newRow("pasted in small letters") << 1 << "gray" << true << "Gray" << QColor(125, 125, 125);
    QTest::newRow("pasted in capitals") << 2 << "WHITE" << true << "White" << QColor(255, 255, 255);
    // Not a colour name: the box shows it, the setting and the label keep the colour chosen before.
    QTest::newRow("unknown name") << 1 << "Purple" << true << "Red" << QColor(255, 0, 0);
    // clang-format on
}

void PanelTitlesTest::colourNames()
{
    QFETCH(int, title);
    QFETCH(QString, text);
    QFETCH(bool, pasted);
    QFETCH(QString, stored);
    QFETCH(QColor, colour);
    Window1 &panel = f->openPanel();
    TitleParts t = titleParts(panel, title);

    // Start from another listed colour, so every row is a real change.
    const QString before = text == QLatin1String("Red") ? "Blue" : "Red";
    t.color->setCurrentIndex(TitleStyle::colorNames().indexOf(before));
    QCOMPARE(t.fontColor, before);
    // Waiting until the label shows the starting colour means a label that fails to change later
    // cannot pass by chance.
    QTRY_COMPARE_WITH_TIMEOUT(t.label->textColor(), *TitleStyle::color(before), TickBound);

    t.color->setFocus();
    if (pasted) {
        t.color->lineEdit()->selectAll();
        t.color->lineEdit()->insert(text);
    } else {
        t.color->setCurrentIndex(TitleStyle::colorNames().indexOf(text));
    }

    QCOMPARE(t.color->currentText(), text);
    QCOMPARE(t.fontColor, stored);
    // After a colour change the focus moves to ComboBox2.
    QCOMPARE(panel.focusWidget(), panel.ComboBox2);
    QTRY_COMPARE_WITH_TIMEOUT(t.label->textColor(), colour, TickBound);
    // Checks the raw ARGB value, alpha included, whatever form the QColor was made in.
    QCOMPARE(t.label->textColor().rgba(), colour.rgba());
}

void PanelTitlesTest::sizeChoice_data()
{
    // clang-format off
    QTest::addColumn<int>("title");
    QTest::addColumn<QString>("choice");
    QTest::newRow("title 1, 28") << 1 << "28";
    QTest::newRow("title 1, 36") << 1 << "36";
    QTest::newRow("title 2, 32") << 2 << "32";
    // clang-format on
}

void PanelTitlesTest::sizeChoice()
{
    QFETCH(int, title);
    QFETCH(QString, choice);
    Window1 &panel = f->openPanel();
    TitleParts t = titleParts(panel, title);
    // Both labels start at size 40.
    QCOMPARE(t.label->textSize(), 40);

    t.size->setFocus();
    t.size->setCurrentIndex(t.size->findText(choice));

    QCOMPARE(t.fontSize, choice.toInt());
    QCOMPARE(panel.focusWidget(), panel.ComboBox2);
    QTRY_COMPARE_WITH_TIMEOUT(t.label->textSize(), choice.toInt(), TickBound);
}

void PanelTitlesTest::typedSizeDigitChangesNothing_data()
{
    // clang-format off
    QTest::addColumn<int>("title");
    QTest::newRow("title 1") << 1;
    QTest::newRow("title 2") << 2;
    // clang-format on
}

void PanelTitlesTest::typedSizeDigitChangesNothing()
{
    QFETCH(int, title);
    Window1 &panel = f->openPanel();
    // The window must be active for the key clicks to go through focus handling and for
    // focusWidget to report it.
    QVERIFY(QTest::qWaitForWindowActive(&panel, EventBound));
    TitleParts t = titleParts(panel, title);

    t.size->setFocus();
    t.size->lineEdit()->selectAll();
    // The single digit "3" is not a listed size, so the setting stays 40 while the focus still
    // moves to ComboBox2.
    QTest::keyClicks(t.size->lineEdit(), QStringLiteral("3"));

    QCOMPARE(t.size->currentText(), QStringLiteral("3"));
    QCOMPARE(QApplication::focusWidget(), panel.ComboBox2);
    QCOMPARE(t.fontSize, 40);
    // One full tick gives the label the chance to pick up any change before it is checked.
    QVERIFY(waitForTick(panel));
    QCOMPARE(t.label->textSize(), 40);

    // The next key goes to the focus holder, not to the size box.
    QTest::keyClick(QApplication::focusWidget(), '6');
    QCOMPARE(t.size->currentText(), QStringLiteral("3"));
    QCOMPARE(t.fontSize, 40);
}

void PanelTitlesTest::sizeTexts_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");
    // Only the exact texts "40", "36", "32" and "28" are sizes; anything else gives no value,
    // which value_or turns into 0.
    QTest::newRow("40") << "40" << 40;
    QTest::newRow("36") << "36" << 36;
    QTest::newRow("32") << "32" << 32;
    QTest::newRow("28") << "28" << 28;
    QTest::newRow("leading blank") << " 40" << 0;
    QTest::newRow("decimal point") << "40.0" << 0;
    QTest::newRow("leading zero") << "036" << 0;
    QTest::newRow("other number") << "24" << 0;
    QTest::newRow("empty") << "" << 0;
    // clang-format on
}

void PanelTitlesTest::sizeTexts()
{
    QFETCH(QString, text);
    QFETCH(int, size);
    QCOMPARE(TitleStyle::size(text).value_or(0), size);
}

void PanelTitlesTest::boldAndItalicRoundTrip_data()
{
    // clang-format off
    QTest::addColumn<int>("title");
    QTest::addColumn<bool>("italic");
    QTest::newRow("title 1 bold") << 1 << false;
    QTest::newRow("title 2 bold") << 2 << false;
    QTest::newRow("title 1 italic") << 1 << true;
    QTest::newRow("title 2 italic") << 2 << true;
    // clang-format on
}

void PanelTitlesTest::boldAndItalicRoundTrip()
{
    QFETCH(int, title);
    QFETCH(bool, italic);
    Window1 &panel = f->openPanel();
    TitleParts t = titleParts(panel, title);
    QCheckBox *box = italic ? t.italic : t.bold;
    // A reference, so each check reads the setting as it stands after the click.
    QString &setting = italic ? t.fontItalic : t.fontBold;
    const auto labelState = [&] { return italic ? t.label->italic() : t.label->bold(); };

    const bool start = box->isChecked();
    QCOMPARE(start, !italic); // bold and not italic by default
    // Two clicks, first to the opposite state and then back, so both directions are checked.
    for (bool expected : {!start, start}) {
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(box->isChecked(), expected);
        QCOMPARE(setting, expected ? QStringLiteral("True") : QStringLiteral("False"));
        QTRY_COMPARE_WITH_TIMEOUT(labelState(), expected, TickBound);
    }
}

void PanelTitlesTest::storedFlagTexts_data()
{
    // clang-format off
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("ticked");
    // "true" is matched without regard to case; other words such as "yes", and the empty text,
    // leave a box unticked.
    QTest::newRow("True") << "True" << true;
    QTest::newRow("small letters") << "true" << true;
    QTest::newRow("capitals") << "TRUE" << true;
    QTest::newRow("yes") << "yes" << false;
    QTest::newRow("empty") << "" << false;
    // clang-format on
}

void PanelTitlesTest::storedFlagTexts()
{
    QFETCH(QString, stored);
    QFETCH(bool, ticked);
    // One chained assignment gives all four flags the same stored text.
    Module1.Title1FB = Module1.Title2FB = Module1.Title1FI = Module1.Title2FI = stored;
    Window1 &panel = f->openPanel();

    for (QCheckBox *box : {panel.Title1Bold, panel.Title2Bold, panel.Title1Italic, panel.Title2Italic})
        QVERIFY2(box->isChecked() == ticked, qPrintable(box->objectName()));
    // Opening rewrites nothing.
    QCOMPARE(Module1.Title1FB, stored);
    QCOMPARE(Module1.Title2FI, stored);
    // The sheet follows the boxes from the first application on.
    QCOMPARE(Window2::instance().Title1->bold(), ticked);
    QCOMPARE(Window2::instance().Title2->italic(), ticked);
}

void PanelTitlesTest::storedValuesOutsideTables()
{
    Module1.Title1C = QStringLiteral("Purple");
    Module1.Title2C = QStringLiteral("gray");
    Module1.Title1FSize = 0;
    Module1.Title2FSize = 28;
    Window1 &panel = f->openPanel();
    Window2 &sheet = Window2::instance();

    QCOMPARE(panel.Title1Color->currentText(), QStringLiteral("Purple"));
    QCOMPARE(panel.Title1FontSize->currentText(), QStringLiteral("0"));
    // "Purple" is not a colour in the table, so the label is black; size 0 is not a listed size,
    // so the label keeps 40.
    QCOMPARE(sheet.Title1->textColor(), QColor(Qt::black));
    QCOMPARE(sheet.Title1->textSize(), 40);
    QCOMPARE(panel.Title2Color->currentText(), QStringLiteral("gray"));
    // "gray" is matched without regard to case, so the label gets the table's gray even though the
    // box shows the text as stored.
    QCOMPARE(sheet.Title2->textColor(), QColor(125, 125, 125));
    QCOMPARE(sheet.Title2->textSize(), 28);
    // Opening leaves the settings as loaded.
    QCOMPARE(Module1.Title1C, QStringLiteral("Purple"));
    QCOMPARE(Module1.Title2C, QStringLiteral("gray"));
    QCOMPARE(Module1.Title1FSize, 0);
    QCOMPARE(Module1.Title2FSize, 28);
}

QTEST_MAIN(PanelTitlesTest)
#include "panel_titles.moc"
