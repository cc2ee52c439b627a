#include "app/App.h"

#include "BuildInfo.h"

#include "app/GameReportMenu.h"
#include "app/MenuBar1.h"
#include "app/QuitOnSignal.h"
#include "caller/CallerWindow.h"
#include "caller/GameChoice.h"
#include "display/HallDisplay.h"
#include "display/RoomInPlay.h"
#include "export/ExportMenu.h"
#include "export/SheetExport.h"
#include "export/SheetsPrint.h"
#include "info/AboutBox.h"
#include "info/Help.h"
#include "info/selfTest.h"
#include "language/Translations.h"
#include "outside/QtOutside.h"
#include "panel/Window1.h"
#include "patterns/PatternEditor.h"
#include "play/GameInPlay.h"
#include "prefs/PrefModule.h"
#include "print/HelpPrint.h"
#include "settings/Module1.h"
#include "settings/ShareFolder.h"
#include "sheet/Pictures.h"
#include "sheet/Window2.h"
#include "start/GameStartDialog.h"
#include "update/updateWindow.h"
#include "x11/X11Windows.h"

#include <QDir>
#include <QIcon>
#include <QMenuBar>

#include <cstdio>
#include <cstdlib>

namespace {

// The preferences are written once per run, however the program ends.
void savePrefsOnce()
{
    static bool saved = false;
    if (saved)
        return;
    saved = true;
    prefModule.savePrefs();
}

void closeVersionWindow()
{
    if (selfTest *window = selfTest::existing())
        window->close();
}

void focusControlPanel()
{
    if (Window1 *panel = Window1::existing())
        panel->activateWindow();
}

// The version window asks for the check and has done its job once the check starts or tells its outcome;
// the control panel takes the focus back from the update window.
void wireUpdateCheck()
{
    updateWindow::announceTo({
        .checkStarted =
            [] {
                closeVersionWindow();
                focusControlPanel();
            },
        .toldCurrent = [] { closeVersionWindow(); },
        .toldFailure =
            [] {
                closeVersionWindow();
                focusControlPanel();
            },
    });
}

} // namespace

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("quillbrook"));
    setApplicationVersion(QString::fromLatin1(ShortVersion));
    setDesktopFileName(QString::fromLatin1(ApplicationId));
    Pictures::setResourceFolder(installedShareFolder());
    installRunLanguage(); // before the first window or menu takes its texts
    setGameStartDialog(askGameStartInDialog);
    QIcon icon = QIcon::fromTheme(QStringLiteral("quillbrook"));
    if (icon.isNull())
        icon = QIcon(QDir(Pictures::resourceFolder()).filePath(QStringLiteral("quillbrook.png")));
    setWindowIcon(icon);

    menuBar = buildMenuBar1(*this);
    wireUpdateCheck();
    connect(this, &QCoreApplication::aboutToQuit, this, &App::Event_Close);
}

App::~App()
{
    // The preferences and the game are on disk by now (aboutToQuit, every call). Windows closed after the
    // event loop ended wait for a deferred delete no loop will run; open ones (a quit leaves the Caller so,
    // and a quit on a signal every window) are deleted here, while the application stands: the Caller's
    // speech engine runs a thread of its own, which must end before the program's statics go.
    sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete Window1::existing();
    delete Window2::existing();
    const QWidgetList windows = topLevelWidgets();
    const QList<QPointer<QWidget>> left(windows.cbegin(), windows.cend());
    for (const QPointer<QWidget> &window : left)
        if (window && !window->parentWidget()) // a window with a parent goes with it
            delete window;
    delete menuBar;
}

int App::run()
{
    quitOnSignals();
    // Should the display go away under the program (the X server ends with the session), Qt exits at once;
    // the settings are saved on the way out all the same.
    std::atexit(savePrefsOnce);
    Event_Open();
    closeWhenDestroyedByAnotherClient(&Window1::instance(menuBar));
    return exec();
}

int App::runCaller(const QString &code, int phonesPort)
{
    quitOnSignals();
    std::atexit(savePrefsOnce);
    Event_Open();
    // The command line made sure a named game is saved; it may still have become unreadable since.
    const std::optional<Game> game = code.isEmpty() ? startingGame() : openSavedGame(nullptr, code);
    if (!game)
        return 1;
    CallerWindow *caller = showCallerWith(*game);
    if (phonesPort >= 0) {
        const QString problem =
            caller->turnPhonesOn(phonesPort == 0 ? std::nullopt : std::optional<quint16>(phonesPort));
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "quillbrook: %s\n", qPrintable(problem));
            return 1;
        }
        for (const QString &address : caller->roomServer()->joinAddresses())
            std::printf("%s\n", qPrintable(tr("Players join at %1").arg(address)));
        std::fflush(stdout);
        caller->showPhonesWindow();
        caller->activateWindow();
    }
    return exec();
}

void App::Event_Open()
{
    prefModule.loadPrefs();
}

void App::Event_Close()
{
    savePrefsOnce();
}

bool App::_CheckforUpdateCheckNow_Action()
{
    selfTest::showWindow();
    return false;
}

bool App::_HelpShow_Action()
{
    Help::showWindow();
    return false;
}

bool App::_HelpAbout_Action()
{
    AboutBox::showWindow();
    return false;
}

bool App::_FilePrint_Action()
{
    printHelp();
    return false;
}

bool App::_FilePageSetup_Action()
{
    runPageSetup();
    return false;
}

bool App::_FileExport_Action()
{
    exportFromMenu(Window1::existing());
    return false;
}

bool App::_FilePrintSheets_Action()
{
    printSheetsFromMenu(Window1::existing());
    return false;
}

bool App::_GameCallNumbers_Action()
{
    showCaller();
    return false;
}

bool App::_GameHallDisplay_Action()
{
    // An open display closes, the Caller open or not; otherwise it opens beside the Caller, opened if need be.
    if (HallDisplay *display = openHallDisplay())
        display->close();
    else if (CallerWindow *caller = showCaller())
        caller->toggleHallDisplay();
    return false;
}

bool App::phonesOn() const
{
    const std::shared_ptr<RoomServer> room = roomInPlay();
    return room && room->running();
}

bool App::_GamePlayersPhones_Action()
{
    const bool on = !phonesOn();
    if (CallerWindow *caller = on ? showCaller() : openCallerWindow())
        caller->setPhonesOn(on);
    else if (const std::shared_ptr<RoomServer> room = roomInPlay()) // the hall display holds it alone
        room->stop();
    return false;
}

bool App::_FileGameReport_Action()
{
    gameReportFromMenu(Window1::existing());
    return false;
}

bool App::_GameEditPatterns_Action()
{
    PatternEditor &editor = PatternEditor::showEditor(Window1::existing());
    connect(&editor, &PatternEditor::patternsChanged, this, &App::ownPatternsChanged, Qt::UniqueConnection);
    return false;
}

void App::ownPatternsChanged()
{
    // The game in play offers them at once to every view of it; one started later reads them as it starts.
    if (const std::shared_ptr<GamePlay> play = gameInPlay())
        play->ownPatternsChanged();
}

bool App::_FileQuit_Action()
{
    if (Window1 *panel = Window1::existing())
        panel->close();
    else
        quit();
    return false;
}
