// The menu bar the control panel carries: its items, and where each one leads.

#include "app/App.h"
#include "caller/CallerWindow.h"
#include "game/GameLibrary.h"
#include "info/AboutBox.h"
#include "info/Help.h"
#include "info/selfTest.h"
#include "panel/Window1.h"
#include "patterns/PatternEditor.h"
#include "patterns/PatternGrid.h"
#include "prefs/PrefModule.h"
#include "settings/Module1.h"
#include "sheet/Pictures.h"
#include "sheet/Window2.h"
#include "support/FakeOutside.h"
#include "support/FeedServer.h"
#include "support/Patience.h"
#include "support/Pdf.h"
#include "support/TestEnvironment.h"
#include "update/updateWindow.h"

#include "BuildInfo.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

// All tests run inside the one App made in main; its menu bar lives across tests, while the panel,
// windows and folders are made anew for each test.
class AppMenusTest : public QObject
{
    Q_OBJECT
public:
    explicit AppMenusTest(App &app) : app(app) {}

private slots:
    void init();
    void cleanup();
    void menusStandInOrder();
    void itemsHaveTheirCaptionsAndShortcuts_data();
    void itemsHaveTheirCaptionsAndShortcuts();
    void windowsOpenOnceAndComeForward_data();
    void windowsOpenOnceAndComeForward();
    void versionWindowGoesAsTheUpdateCheckRuns_data();
    void versionWindowGoesAsTheUpdateCheckRuns();
    void printingCommandsReachTheirDialogs();
    void sheetCommandsAskHowTheGameStarts();
    void callNumbersOpensOneCallerOnTheGamePrintedLast();
    void playersPhonesTurnsThePhonesOnAndOff();
    void patternDrawnIsOfferedByTheOpenCaller();
    void gameReportWritesTheSavedGameChosen();
    void selectAllThenDeleteEmptiesATitle();
    void commandKeysWorkFromEveryWindow_data();
    void commandKeysWorkFromEveryWindow();
    void editKeysActOnTheFocusedText();
    void languageChosenIsKeptForTheNextStart();
    void quitClosesThePanel();

private:
    // Searches the whole menu bar, submenus included, by object name; null when no item has that
    // name.
    QAction *item(const QString &name) const { return app.MenuBar1()->findChild<QAction *>(name); }

    App &app;
    std::unique_ptr<TestEnvironment> environment;
    // Holds the answers the program's prompts get and records the dialogs, messages and calls it
    // makes, for the tests to read.
    std::unique_ptr<FakeOutside> world;
};

void AppMenusTest::init()
{
    // The folders come first, so the preferences loaded next are read from this test's fresh
    // folders.
    environment = std::make_unique<TestEnvironment>();
    world = std::make_unique<FakeOutside>();
    Pictures::setResourceFolder(qEnvironmentVariable("QUILLBROOK_TEST_RESOURCES"));
    prefModule.loadPrefs();
    // Makes the control panel with the app's menu bar, so Window1::existing() is set for the
    // tests.
    Window1::instance(app.MenuBar1());
}

void AppMenusTest::cleanup()
{
    // A window of the Caller's (its Players' Phones) goes with it.
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Guarded pointers turn null when deleting one window deletes another, so none is deleted
    // twice.
    for (const QPointer<QWidget> &window : QList<QPointer<QWidget>>(windows.cbegin(), windows.cend()))
        if (qobject_cast<Help *>(window) || qobject_cast<AboutBox *>(window) || qobject_cast<selfTest *>(window)
            || qobject_cast<CallerWindow *>(window))
            delete window;
    // The menu bar outlives the panel, open or closed (a closed one is deleted a moment later).
    if (QWidget *panel = app.MenuBar1()->parentWidget()) {
        // Taken off the layout and unparented before the panel goes, because deleting the panel
        // would otherwise delete the app's menu bar with it.
        panel->layout()->setMenuBar(nullptr);
        app.MenuBar1()->setParent(nullptr);
        delete panel;
    }
    // Deletes the sheet window if a test opened one; the fake world goes before the folders it was
    // made in.
    delete Window2::existing();
    world.reset();
    environment.reset();
}

void AppMenusTest::menusStandInOrder()
{
    QStringList captions;
    for (QAction *menu : app.MenuBar1()->actions())
        captions << menu->text();
    // "Help " is compared with its trailing space as it stands.
    QCOMPARE(captions, (QStringList{"&File", "&Edit", "Check for Update", "&Game", "Help "}));
    QStringList fileItems;
    for (QAction *action : app.MenuBar1()->findChild<QMenu *>(QStringLiteral("FileMenu"))->actions())
        fileItems << action->objectName();
    // Compared by object name, so the separator before Quit counts as an item.
    QCOMPARE(fileItems,
             (QStringList{"FilePageSetup", "FilePrint", "FileExport", "FilePrintSheets", "FileGameReport",
                          "FileQuitSeparator", "FileQuit"}));
    // The panel shows the app's own menu bar, not a copy of it.
    QCOMPARE(Window1::existing()->findChild<QMenuBar *>(), app.MenuBar1());

    // Every menu stands in the narrow panel's bar itself, none folded away behind the extension arrow.
    Window1::existing()->show();
    QVERIFY(QTest::qWaitForWindowExposed(Window1::existing(), EventBound));
    QMenuBar *bar = app.MenuBar1();
    // A menu fits only if its right edge is left of the bar's last pixel column: with a bar 300
    // wide, 298 at most.
    for (QAction *menu : bar->actions())
        QVERIFY2(bar->actionGeometry(menu).right() < bar->width() - 1,
                 qPrintable(QStringLiteral("%1 ends at %2 of %3")
                                .arg(menu->text())
                                .arg(bar->actionGeometry(menu).right())
                                .arg(bar->width())));
}

// An empty shortcut becomes an empty QKeySequence, so those items must have no shortcut at all;
// "&" marks the letter underlined in the caption.
void AppMenusTest::itemsHaveTheirCaptionsAndShortcuts_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("page setup") << "FilePageSetup" << "Page Setup" << "Ctrl+Shift+P";
    QTest::newRow("print help") << "FilePrint" << "Print Help" << "Ctrl+P";
    QTest::newRow("export") << "FileExport" << "Export Sheets..." << "Ctrl+E";
    QTest::newRow("print sheets") << "FilePrintSheets" << "Print Sheets..." << "";
    QTest::newRow("game report") << "FileGameReport" << "Game Report..." << "";
    QTest::newRow("quit") << "FileQuit" << "Quit" << "Ctrl+Q";
    QTest::newRow("undo") << "EditUndo" << "&Undo" << "Ctrl+Z";
    QTest::newRow("cut") << "EditCut" << "Cu&t" << "Ctrl+X";
    QTest::newRow("copy") << "EditCopy" << "&Copy" << "Ctrl+C";
    QTest::newRow("paste") << "EditPaste" << "&Paste" << "Ctrl+V";
    QTest::newRow("delete") << "EditClear" << "&Delete" << "";
    QTest::newRow("select all") << "EditSelectAll" << "Select &All" << "Ctrl+A";
    QTest::newRow("check now") << "CheckforUpdateCheckNow" << "Check Now" << "";
    QTest::newRow("call numbers") << "GameCallNumbers" << "Call Numbers..." << "Ctrl+K";
    QTest::newRow("hall display") << "GameHallDisplay" << "Show Hall Display" << "F5";
    QTest::newRow("players' phones") << "GamePlayersPhones" << "Players' Phones" << "";
    QTest::newRow("edit patterns") << "GameEditPatterns" << "Edit Patterns..." << "";
    QTest::newRow("show help") << "HelpShow" << "Show Help" << "";
    QTest::newRow("about") << "HelpAbout" << "About..." << "";
    // clang-format on
}

void AppMenusTest::itemsHaveTheirCaptionsAndShortcuts()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QAction *action = item(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), QKeySequence(shortcut));
}

// Each item opens a window with that title, and triggering it again must bring the same window
// forward rather than open a second one.
void AppMenusTest::windowsOpenOnceAndComeForward_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::newRow("check now") << "CheckforUpdateCheckNow" << "Self Test";
    QTest::newRow("show help") << "HelpShow" << "Help";
    QTest::newRow("about") << "HelpAbout" << "About...";
    // clang-format on
}

void AppMenusTest::windowsOpenOnceAndComeForward()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    // The visible top-level windows whose title is exactly `title`, counted again after each
    // trigger.
    auto shown = [&title] {
        QList<QWidget *> found;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowTitle() == title)
                found << window;
        return found;
    };
    item(name)->trigger();
    QCOMPARE(shown().size(), 1);
    QWidget *first = shown().first();
    item(name)->trigger();
    QCOMPARE(shown(), QList<QWidget *>{first});
    QVERIFY(world->calls.isEmpty()); // "Check Now" does not itself contact the server
}

// Both rows end the same way; only the outcome the check reports differs.
void AppMenusTest::versionWindowGoesAsTheUpdateCheckRuns_data()
{
    // clang-format off
    QTest::addColumn<bool>("reachable");
    QTest::newRow("told the version is current") << true;
    QTest::newRow("told of a communication error") << false;
    // clang-format on
}

void AppMenusTest::versionWindowGoesAsTheUpdateCheckRuns()
{
    QFETCH(bool, reachable);
    FeedServer server;
    // The reply is held until release, so the update window can be seen while the check is still
    // running.
    server.hold = true;
    // The feed names this build's own version, so a reachable server reports the version as
    // current.
    server.response = FeedServer::http(QByteArray("<CurrentVersion>") + ShortVersion + "</CurrentVersion>");
    world->feedUrl = reachable ? server.url() : FeedServer::refusedUrl();
    // The user opens the version window again while the outcome is shown: it goes once more.
    world->onMessage = [](const QString &) { selfTest::showWindow(); };

    // Clicking the self-test window's button starts the check: the update window replaces it.
    selfTest::showWindow().PushButton1->click();
    QVERIFY(updateWindow::existing());
    QVERIFY(!selfTest::existing());
    // After release no later request is held; the test then waits for the outcome message, with
    // the version window reopened from within it, and neither window may remain.
    server.release();
    server.hold = false;
    QVERIFY(QTest::qWaitFor([this] { return !world->messages.isEmpty(); }, EventBound));
    QVERIFY(!updateWindow::existing());
    QVERIFY(!selfTest::existing());
}

void AppMenusTest::printingCommandsReachTheirDialogs()
{
    item(QStringLiteral("FilePageSetup"))->trigger();
    QCOMPARE(world->pageSetupDialogs, 1);
    item(QStringLiteral("FilePrint"))->trigger();
    // Print Help reaches one print dialog; the panel stays shown throughout.
    QCOMPARE(world->printDialogs, 1); // the help text, not the sheet
    QCOMPARE(Window1::existing()->isVisible(), true);
}

void AppMenusTest::sheetCommandsAskHowTheGameStarts()
{
    item(QStringLiteral("FileExport"))->trigger();
    // Export and Print Sheets each ask once how the game starts, so the two questions add up in
    // calls.
    QCOMPARE(world->calls, QStringList{"game-start"});
    item(QStringLiteral("FilePrintSheets"))->trigger();
    QCOMPARE(world->calls, (QStringList{"game-start", "game-start"}));
}

void AppMenusTest::callNumbersOpensOneCallerOnTheGamePrintedLast()
{
    QString error;
    // Recorded at the fake clock in this test's fresh folders, so this is the game printed last.
    QVERIFY(recordPrintedSheets({QStringLiteral("WXYZ99"), GameSetup(), 1, 5}, world->clock, &error));
    item(QStringLiteral("GameCallNumbers"))->trigger();
    auto callers = [] {
        QList<CallerWindow *> found;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *caller = qobject_cast<CallerWindow *>(window); caller && caller->isVisible())
                found << caller;
        return found;
    };
    // One Caller, on that game; the second trigger must not open another.
    QCOMPARE(callers().size(), 1);
    QCOMPARE(callers().first()->currentGame().code, QStringLiteral("WXYZ99"));
    item(QStringLiteral("GameCallNumbers"))->trigger();
    QCOMPARE(callers().size(), 1);
    QCOMPARE(world->calls, QStringList()); // the printed game opens, and goes on: nothing is asked
}

void AppMenusTest::playersPhonesTurnsThePhonesOnAndOff()
{
    QString error;
    QVERIFY(recordPrintedSheets({QStringLiteral("WXYZ99"), GameSetup(), 1, 5}, world->clock, &error));
    QAction *phones = item(QStringLiteral("GamePlayersPhones"));
    QMenu *game = app.MenuBar1()->findChild<QMenu *>(QStringLiteral("GameMenu"));
    // The Game menu updates its items when it is about to show, so the signal is sent by hand to
    // refresh the check mark.
    emit game->aboutToShow();
    QVERIFY(phones->isCheckable() && !phones->isChecked());

    phones->trigger(); // the Caller opens on the game printed last, the phones on
    CallerWindow *caller = openCallerWindow();
    QVERIFY(caller);
    QCOMPARE(caller->currentGame().code, QStringLiteral("WXYZ99"));
    QVERIFY(caller->phonesOn());
    QVERIFY(world->messages.isEmpty());
    emit game->aboutToShow();
    QVERIFY(phones->isChecked());

    // Turned off in the Caller, the menu says so the next time it opens; the item turns them on again.
    caller->setPhonesOn(false);
    emit game->aboutToShow();
    QVERIFY(!phones->isChecked());
    phones->trigger();
    QVERIFY(caller->phonesOn());
    phones->trigger();
    QVERIFY(!caller->phonesOn());
    QCOMPARE(openCallerWindow(), caller); // one Caller all along
}

void AppMenusTest::patternDrawnIsOfferedByTheOpenCaller()
{
    QString error;
    QVERIFY(recordPrintedSheets({QStringLiteral("WXYZ99"), GameSetup(), 1, 5}, world->clock, &error));
    item(QStringLiteral("GameCallNumbers"))->trigger();
    CallerWindow *caller = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<CallerWindow *>(window))
            caller = found;
    QVERIFY(caller);
    // The names in the Caller's combo box that lists "Any line", which is the box of patterns
    // offered.
    const auto offered = [caller] {
        QStringList names;
        for (QComboBox *box : caller->findChildren<QComboBox *>())
            if (box->findText(QStringLiteral("Any line")) >= 0)
                for (int index = 0; index < box->count(); ++index)
                    names << box->itemText(index);
        return names;
    };
    QVERIFY(offered().contains(QStringLiteral("Full house")));

    item(QStringLiteral("GameEditPatterns"))->trigger();
    PatternEditor *editor = PatternEditor::existing();
    QVERIFY(editor);
    QVERIFY(QTest::qWaitForWindowExposed(editor, EventBound));
    // The two prompts of a new pattern get "Letter L" and 5, in that order.
    world->textAnswers = {QStringLiteral("Letter L")};
    world->integerAnswers = {5};
    editor->findChild<QPushButton *>(QStringLiteral("PatternNew"))->click();
    // A pattern with no cell drawn is not offered; clicking the centre of the top left cell draws
    // one, and then it is.
    QVERIFY(!offered().contains(QStringLiteral("Letter L"))); // nothing to cover yet
    auto *grid = editor->findChild<PatternGrid *>(QStringLiteral("PatternGrid"));
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellCentre(0, 0));
    QVERIFY(offered().contains(QStringLiteral("Letter L")));
}

void AppMenusTest::gameReportWritesTheSavedGameChosen()
{
    QString error;
    QVERIFY(recordPrintedSheets({QStringLiteral("ABC234"), GameSetup(), 1, 3}, world->clock, &error));
    // Recorded a minute later, so WXYZ99 is the game printed last and the first one proposed.
    QVERIFY(recordPrintedSheets({QStringLiteral("WXYZ99"), GameSetup(), 1, 5}, world->clock.addSecs(60), &error));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    // A code with no saved game is said so and asked again; the one printed last is proposed.
    world->textAnswers = {QStringLiteral("ZZZ234"), QStringLiteral("abc-234")};
    world->saveFileAnswer = file;
    item(QStringLiteral("FileGameReport"))->trigger();
    // The second prompt proposes the code just refused, not the game printed last.
    QCOMPARE(world->textProposals, (QStringList{"WXYZ99", "ZZZ234"}));
    QCOMPARE(world->messages.size(), 2);
    QCOMPARE(world->messages.first(), QStringLiteral("There is no saved game ZZZ234."));
    QVERIFY2(world->messages.last().startsWith(QLatin1String("Game ABC234: report written to")),
             qPrintable(world->messages.last()));
    const QString text = Pdf::text(file, 1);
    QVERIFY2(text.contains(QLatin1String("Game ABC234")), qPrintable(text));
    // ABC234 was recorded with 1 and 3, and the report shows them as 1-3.
    QVERIFY2(text.contains(QLatin1String("1-3")), qPrintable(text));
}

void AppMenusTest::selectAllThenDeleteEmptiesATitle()
{
    Window1 &panel = *Window1::existing();
    panel.activateWindow();
    // The panel must be the active window, and its title field focused, before the Edit items look
    // at the focused text.
    QVERIFY(QTest::qWaitForWindowActive(&panel, EventBound));
    panel.BCTitle1->setFocus();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), panel.BCTitle1, EventBound);

    QMenu *edit = app.MenuBar1()->findChild<QMenu *>(QStringLiteral("EditMenu"));
    // The Edit items work out whether they are enabled when the menu is about to show; Delete
    // needs a selection.
    emit edit->aboutToShow();
    QVERIFY(item(QStringLiteral("EditSelectAll"))->isEnabled());
    QVERIFY(!item(QStringLiteral("EditClear"))->isEnabled()); // nothing selected yet
    item(QStringLiteral("EditSelectAll"))->trigger();
    emit edit->aboutToShow();
    QVERIFY(item(QStringLiteral("EditClear"))->isEnabled());
    item(QStringLiteral("EditClear"))->trigger();
    QCOMPARE(panel.BCTitle1->text(), QString());
    // Emptying the field also empties the title kept in Module1.
    QCOMPARE(Module1.MyTitle1, QString());
}

// Where the keyboard focus is when a command key is pressed.
enum class Focus { TitleField, SizeBox, Sheet, HelpText };

// Four places times four commands: sixteen rows, named such as "Ctrl+P in the title field".
void AppMenusTest::commandKeysWorkFromEveryWindow_data()
{
    QTest::addColumn<Focus>("focus");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("call");
    const std::pair<Focus, const char *> places[] = {{Focus::TitleField, "title field"},
                                                     {Focus::SizeBox, "size box"},
                                                     {Focus::Sheet, "sheet window"},
                                                     {Focus::HelpText, "help window"}};
    const std::pair<const char *, const char *> commands[] = {
        {"Ctrl+P", "print-dialog"}, {"Ctrl+Shift+P", "page-setup"}, {"Ctrl+E", "game-start"}, {"Ctrl+K", "text"}};
    for (const auto &[focus, place] : places)
        for (const auto &[keys, call] : commands)
            QTest::addRow("%s in the %s", keys, place)
                << focus << QKeySequence(QLatin1String(keys)) << QString::fromLatin1(call);
}

// The keys are pressed on the window holding `target`, so each command must work whichever window
// is active.
void AppMenusTest::commandKeysWorkFromEveryWindow()
{
    QFETCH(Focus, focus);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, call);
    Window1 &panel = *Window1::existing();
    QWidget *target = nullptr;
    switch (focus) {
    case Focus::TitleField:
        target = panel.BCTitle1;
        break;
    case Focus::SizeBox:
        target = panel.Title1FontSize;
        break;
    case Focus::Sheet:
        target = &Window2::instance();
        break;
    case Focus::HelpText:
        target = Help::showWindow().EditField1;
        break;
    }
    target->window()->show();
    target->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(target->window(), EventBound));
    target->setFocus();
    // The sheet window may not itself take the focus; only its being active is required.
    QTRY_VERIFY_WITH_TIMEOUT(target->hasFocus() || focus == Focus::Sheet, EventBound);

    // Every prompt and dialog is answered as cancelled, so each key sequence leaves exactly one
    // entry in calls.
    world->integerConfirmed = false;
    world->onPrintDialog = [](QPrinter &) { return false; };
    world->onPageSetup = [](QPrinter &) { return false; };
    QTest::keySequence(target->window()->windowHandle(), keys);
    QCOMPARE(world->calls, QStringList{call});
}

void AppMenusTest::editKeysActOnTheFocusedText()
{
    QTextEdit *text = Help::showWindow().EditField1;
    text->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(text->window(), EventBound));
    text->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(text->hasFocus(), EventBound);
    // Cleared first, so text left there earlier cannot make the comparison pass.
    QApplication::clipboard()->clear();
    QTest::keySequence(text->window()->windowHandle(), QKeySequence(QStringLiteral("Ctrl+A")));
    QTest::keySequence(text->window()->windowHandle(), QKeySequence(QStringLiteral("Ctrl+C")));
    QCOMPARE(QApplication::clipboard()->text(), text->toPlainText());
    // The help text must not be empty, or an empty clipboard would also have matched.
    QVERIFY(!text->toPlainText().isEmpty());
}

void AppMenusTest::languageChosenIsKeptForTheNextStart()
{
    QMenu *languages = app.MenuBar1()->findChild<QMenu *>(QStringLiteral("HelpLanguage"));
    QVERIFY(languages);
    QStringList offered;
    // Separators are skipped; the choices are compared by object name, the desktop's language
    // first.
    for (QAction *choice : languages->actions())
        if (!choice->isSeparator())
            offered << choice->objectName();
    QCOMPARE(offered, QStringList({"HelpLanguage_Desktop", "HelpLanguage_en", "HelpLanguage_de", "HelpLanguage_es",
                                   "HelpLanguage_fr", "HelpLanguage_it", "HelpLanguage_nl", "HelpLanguage_pt_BR"}));

    // This run speaks English (the tests' LANGUAGE): French comes with the next start, and is saved for it.
    item(QStringLiteral("HelpLanguage_fr"))->trigger();
    QCOMPARE(prefModule.Language, QStringLiteral("fr"));
    QCOMPARE(world->messages, QStringList("Quillbrook speaks Français from its next start."));
    // The choice reaches the preference file only when the preferences are saved.
    prefModule.savePrefs();
    QFile saved(environment->preferenceFile());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("\n#Language fr\n"));

    // The menu marks the language chosen when it is about to show.
    emit languages->aboutToShow();
    QVERIFY(item(QStringLiteral("HelpLanguage_fr"))->isChecked());
    // The desktop's language clears the setting to an empty string.
    item(QStringLiteral("HelpLanguage_Desktop"))->trigger();
    QCOMPARE(prefModule.Language, QString());
    QCOMPARE(world->messages.last(), QStringLiteral("Quillbrook goes on speaking English."));
}

void AppMenusTest::quitClosesThePanel()
{
    item(QStringLiteral("FileQuit"))->trigger();
    // Quit removes the panel at once; cleanup then finds the menu bar with no parent.
    QVERIFY(!Window1::existing());
}

int main(int argc, char **argv)
{
    // Set before the App is made, because the platform is chosen when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    AppMenusTest test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "app_menus.moc"
