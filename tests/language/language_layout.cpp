// Every window, opened as a user opens it, in every shipped language and in a made-up one about 40% longer than
// English: each text has the room it needs (TextRoom.h). With QUILLBROOK_LAYOUT_SHOTS naming a folder, each
// window is saved there as a picture too, <language>-<window>.png, for a person to look over.

#include "app/App.h"
#include "app/MenuBar1.h"
#include "caller/CallerWindow.h"
#include "caller/CheckPanel.h"
#include "caller/OpenGameDialog.h"
#include "caller/PhonesWindow.h"
#include "game/Game.h"
#include "game/GameLibrary.h"
#include "info/AboutBox.h"
#include "info/Help.h"
#include "info/selfTest.h"
#include "language/Languages.h"
#include "panel/Window1.h"
#include "patterns/PatternEditor.h"
#include "prefs/PrefModule.h"
#include "sheet/Pictures.h"
#include "sheet/Window2.h"
#include "start/GameStartDialog.h"
#include "update/updateWindow.h"

#include "PseudoLanguage.h"
#include "TextRoom.h"
#include "support/FakeOutside.h"
#include "support/FeedServer.h"
#include "support/Patience.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Both the data row name and the value InstalledLanguage recognises for the made-up language.
const QString Pseudo = QStringLiteral("pseudo");

// The translators of `language` ("de"; Pseudo for the made-up one), installed for as long as they live.
class InstalledLanguage
{
public:
    explicit InstalledLanguage(const QString &language)
    {
        if (language == Pseudo) {
            install(std::make_unique<PseudoTranslator>());
            return;
        }
        // If the program's own file is missing or empty, nothing is installed and speaks() stays
        // false; Qt's file is then not tried either.
        if (!load(QStringLiteral("quillbrook_") + language,
                  qEnvironmentVariable("QUILLBROOK_TEST_RESOURCES") + QStringLiteral("/translations")))
            return;
        // English skips Qt's translation of its own texts, which are already English.
        if (language != u"en")
            load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    ~InstalledLanguage()
    {
        // Each translator is removed from the application before the member vector frees it,
        // because members are destroyed after the destructor body runs.
        for (const std::unique_ptr<QTranslator> &translator : translators)
            QCoreApplication::removeTranslator(translator.get());
    }

    // False for a language whose translation is not there yet, or translates nothing yet.
    bool speaks() const { return !translators.empty(); }

private:
    bool load(const QString &file, const QString &folder)
    {
        auto translator = std::make_unique<QTranslator>();
        // A file that loads but translates nothing counts as missing.
        if (!translator->load(file, folder) || translator->isEmpty())
            return false;
        install(std::move(translator));
        return true;
    }
    void install(std::unique_ptr<QTranslator> translator)
    {
        QCoreApplication::installTranslator(translator.get());
        translators.push_back(std::move(translator));
    }

    std::vector<std::unique_ptr<QTranslator>> translators;
};

} // namespace

// The one App made in main serves every row. init and cleanup build a fresh world around it for
// each row and tear it down afterwards.
class LanguageLayoutTest : public QObject
{
    Q_OBJECT
public:
    explicit LanguageLayoutTest(App &app) : app(app) {}

private slots:
    void init();
    void cleanup();
    void pseudoLanguageKeepsWhatTheProgramFillsIn_data();
    void pseudoLanguageKeepsWhatTheProgramFillsIn();
    void everyTextHasRoom_data();
    void everyTextHasRoom();

private:
    // Looks at `window` once it shows: its texts without room are noted, its picture taken.
    void look(QWidget *window, const QString &name);
    void lookAtControlPanel();
    void lookAtInfoWindows();
    void lookAtUpdateWindow();
    void lookAtCaller();
    void lookAtStagesCaller();
    void lookAtStartDialog();
    void lookAtPatternEditor();

    App &app;
    // The row's language, used in picture file names.
    QString language;
    // Gathered across all windows of one row; init clears it.
    QStringList findings;
    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<FakeOutside> world;
    std::unique_ptr<InstalledLanguage> installed;
    // QPointer becomes null if the bar is deleted elsewhere, so cleanup's delete then does
    // nothing.
    QPointer<QMenuBar> menuBar;
};

void LanguageLayoutTest::init()
{
    // Runs before each row, with a fresh environment and faked outside.
    environment = std::make_unique<TestEnvironment>();
    world = std::make_unique<FakeOutside>();
    Pictures::setResourceFolder(qEnvironmentVariable("QUILLBROOK_TEST_RESOURCES"));
    prefModule.loadPrefs();
    findings.clear();
}

void LanguageLayoutTest::cleanup()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    // The windows are copied into guarded pointers first, because deleting one window can delete
    // another in the list, which then reads as null. Windows with a parent are left to that
    // parent, and the app's menu bar window is kept.
    for (const QPointer<QWidget> &window : QList<QPointer<QWidget>>(windows.cbegin(), windows.cend()))
        if (window && !window->parentWidget() && window != app.MenuBar1())
            delete window;
    delete menuBar;
    // Objects queued with deleteLater go now, while the translators and the faked outside still
    // exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Torn down in the reverse of the order they were set up: the language, then the faked
    // outside, then the environment.
    installed.reset();
    world.reset();
    environment.reset();
}

void LanguageLayoutTest::pseudoLanguageKeepsWhatTheProgramFillsIn_data()
{
    // clang-format off
    QTest::addColumn<QString>("english");
    QTest::addColumn<QStringList>("kept"); // in order, each once
    QTest::newRow("arguments") << "Card %1 of %2 wins: %L3" << QStringList{"%1", "%2", "%L3"};
    QTest::newRow("count") << "%n phones joined" << QStringList{"%n"};
    QTest::newRow("accelerator") << "Select &All" << QStringList{"&A"};
    QTest::newRow("ampersand") << "Fish && Chips" << QStringList{"&&"};
    QTest::newRow("lines and spaces") << " Help \nsecond line:  " << QStringList{};
    QTest::newRow("markup") << "<b>Game</b> &amp; <a href=\"https://x.example/\">site</a>"
                            << QStringList{"<b>", "</b>", "&amp;", "<a href=\"https://x.example/\">", "</a>"};
    // clang-format on
}

// Checks pseudoText: the result is longer, and each kept part appears as often as in the English
// and in the listed order. It also checks that the '&' count, the number of lines and each line's
// leading and trailing spaces are unchanged.
void LanguageLayoutTest::pseudoLanguageKeepsWhatTheProgramFillsIn()
{
    QFETCH(QString, english);
    QFETCH(QStringList, kept);
    const QString pseudo = pseudoText(english);
    QVERIFY2(pseudo.size() > english.size(), qPrintable(pseudo));
    qsizetype from = 0;
    for (const QString &part : kept) {
        QCOMPARE(pseudo.count(part), english.count(part));
        // Each search starts where the previous part was found, so a part listed out of order
        // fails.
        from = pseudo.indexOf(part, from);
        QVERIFY2(from >= 0, qPrintable(pseudo));
    }
    // Every '&' counts, including those in "&&" and "&amp;"; the "ampersand" row has 2 and must
    // keep 2.
    QCOMPARE(pseudo.count(u'&'), english.count(u'&'));
    const QStringList lines = pseudo.split(u'\n');
    const QStringList englishLines = english.split(u'\n');
    QCOMPARE(lines.size(), englishLines.size());
    // Group 1 is the leading whitespace, the lazy middle takes the text, and group 2 is the
    // trailing whitespace. Example: " Help " gives " " and " ", and "second line:  " gives "" and
    // "  ".
    const QRegularExpression outerSpaces(QStringLiteral(R"(^(\s*).*?(\s*)$)"));
    for (qsizetype line = 0; line < lines.size(); ++line) {
        const QRegularExpressionMatch shown = outerSpaces.match(lines[line]);
        const QRegularExpressionMatch source = outerSpaces.match(englishLines[line]);
        QCOMPARE(shown.captured(1), source.captured(1));
        QCOMPARE(shown.captured(2), source.captured(2));
    }
}

void LanguageLayoutTest::everyTextHasRoom_data()
{
    QTest::addColumn<QString>("language");
    // One row for each shipped language, plus the made-up one.
    for (const ShippedLanguage &shipped : shippedLanguages())
        QTest::newRow(qPrintable(shipped.code)) << shipped.code;
    QTest::newRow("pseudo") << Pseudo;
}

void LanguageLayoutTest::everyTextHasRoom()
{
    QFETCH(QString, language);
    this->language = language;
    installed = std::make_unique<InstalledLanguage>(language);
    // English always runs, since its texts are the source. Any other language without a usable
    // file is skipped, not failed.
    if (language != u"en" && !installed->speaks())
        QSKIP(qPrintable(QStringLiteral("quillbrook_%1.qm is not there or translates nothing yet").arg(language)));

    lookAtControlPanel();
    lookAtInfoWindows();
    lookAtUpdateWindow();
    lookAtCaller();
    lookAtStagesCaller();
    lookAtStartDialog();
    lookAtPatternEditor();
    // One line each: a failure message would be cut short.
    for (const QString &finding : std::as_const(findings))
        qInfo().noquote() << finding;
    // The row fails only once every window has been looked at, so a single run lists every
    // finding.
    QVERIFY2(findings.isEmpty(),
             qPrintable(QStringLiteral("%1 texts without room, listed above").arg(findings.size())));
}

void LanguageLayoutTest::look(QWidget *window, const QString &name)
{
    QVERIFY(window);
    // The window must be exposed before its geometry and layout are final.
    QVERIFY(QTest::qWaitForWindowExposed(window, EventBound));
    QCoreApplication::sendPostedEvents(); // the layouts settle
    findings << textsWithoutRoom(window, name);
    const QString shots = qEnvironmentVariable("QUILLBROOK_LAYOUT_SHOTS");
    // A picture is saved only when the variable names a folder that exists or can be made. Spaces
    // in the window name become dashes, e.g. "de-Control-Panel.png".
    if (!shots.isEmpty() && QDir().mkpath(shots)) {
        const QString file = QStringLiteral("%1/%2-%3.png").arg(shots, language, QString(name).replace(u' ', u'-'));
        QVERIFY2(window->grab().save(file), qPrintable(file));
    }
}

void LanguageLayoutTest::lookAtControlPanel()
{
    // The menu bar takes its texts as it is made, after the language is in place, as at a start.
    menuBar = buildMenuBar1(app);
    // buildMenuBar1 stores the bar it builds in menuBar, which Window1::instance receives.
    look(&Window1::instance(menuBar), QStringLiteral("Control Panel"));
    look(&Window2::instance(), QStringLiteral("Bingo Sheet"));
}

void LanguageLayoutTest::lookAtInfoWindows()
{
    look(&Help::showWindow(), QStringLiteral("Help"));
    look(&AboutBox::showWindow(), QStringLiteral("About"));
    look(&selfTest::showWindow(), QStringLiteral("Self Test"));
}

void LanguageLayoutTest::lookAtUpdateWindow()
{
    // The server is local to this method, so the window is closed before the method returns.
    FeedServer server;
    server.hold = true; // checking, as long as the window is looked at
    world->feedUrl = server.url();
    updateWindow &window = updateWindow::showWindow();
    look(&window, QStringLiteral("Update"));
    window.close();
}

void LanguageLayoutTest::lookAtCaller()
{
    QString error;
    // If recording fails, the failed check shows the error text.
    QVERIFY2(recordPrintedSheets({QStringLiteral("WXYZ99"), GameSetup(), 1, 5}, world->clock, &error),
             qPrintable(error));
    CallerWindow *caller = showCaller();
    QVERIFY(caller);
    // Five numbers are called, one sheet is examined and phones are switched on, so the caller
    // shows the texts it has during play.
    for (int call = 0; call < 5; ++call)
        caller->callNext();
    caller->findChild<CheckPanel *>()->examine({1, 1});
    caller->setPhonesOn(true);
    // The faked outside records any message the program shows; there must be none here, and any
    // that appear are listed.
    QVERIFY2(world->messages.isEmpty(), qPrintable(world->messages.join(u'\n')));
    look(caller, QStringLiteral("Caller"));
    look(caller->findChild<PhonesWindow *>(), QStringLiteral("Players Phones"));

    caller->openGame();
    look(caller->findChild<OpenGameDialog *>(), QStringLiteral("Open Game"));
    // The dialog is rejected so no game opens. Phones are turned off and the caller closed, and
    // the deferred deletion then runs before the next window is built.
    caller->findChild<OpenGameDialog *>()->reject();
    caller->setPhonesOn(false);
    caller->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void LanguageLayoutTest::lookAtStagesCaller()
{
    GameSetup setup;
    setup.kind = GameKindId::Numbers90;
    CallerWindow *caller = showCallerWith(newGame(QStringLiteral("STG234"), setup));
    QVERIFY(caller);
    // Stage play on a 90-ball game, with one number called, brings up the caller's texts for
    // stages.
    caller->gamePlay().setStagePlay(true);
    caller->callNext();
    look(caller, QStringLiteral("Caller 90-ball"));
    caller->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void LanguageLayoutTest::lookAtStartDialog()
{
    bool shown = false;
    // askGameStartInDialog runs the dialog modally and returns only when the dialog closes, so the
    // looking happens in a zero timer that fires inside that loop. If no modal dialog is found,
    // shown stays false and the check below fails.
    QTimer::singleShot(0, this, [this, &shown] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return; // the test fails below
        shown = true;
        auto *kinds = dialog->findChild<QComboBox *>(QStringLiteral("kind"));
        // Every kind is selected and looked at in turn, named "Start a Game 1", "Start a Game 2"
        // and so on.
        for (int kind = 0; kind < kinds->count(); ++kind) {
            kinds->setCurrentIndex(kind);
            look(dialog, QStringLiteral("Start a Game %1").arg(kind + 1));
        }
        dialog->reject();
    });
    SheetRange sheets(QStringLiteral("ABC234"));
    // The timer rejects the dialog, so the call must return false.
    QVERIFY(!askGameStartInDialog(nullptr, QStringLiteral("Export Sheets"), &sheets));
    QVERIFY(shown);
}

void LanguageLayoutTest::lookAtPatternEditor()
{
    PatternEditor &editor = PatternEditor::showEditor(nullptr);
    // The answers are queued in the faked outside before the click, so the prompts the new pattern
    // raises are answered without a real dialog.
    world->textAnswers = {QStringLiteral("Letter L")};
    world->integerAnswers = {5};
    editor.findChild<QPushButton *>(QStringLiteral("PatternNew"))->click();
    look(&editor, QStringLiteral("Own Patterns"));
}

int main(int argc, char **argv)
{
    // Set before App is constructed, because Qt picks its platform when the application object
    // starts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    LanguageLayoutTest test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "language_layout.moc"
