#include "app/App.h"

#include "BuildInfo.h"

#include "app/MenuBar1.h"
#include "app/Module1.h"
#include "app/QuitOnSignal.h"
#include "export/SheetExport.h"
#include "info/InfoWindows.h"
#include "panel/Window1.h"
#include "print/HelpPrint.h"
#include "sheet/Pictures.h"
#include "sheet/Window2.h"

#include <QDir>
#include <QIcon>
#include <QMenuBar>

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("quillbrook"));
    setApplicationVersion(QString::fromLatin1(ShortVersion));
    setDesktopFileName(QStringLiteral("quillbrook"));
    Pictures::setResourceFolder(Pictures::findResourceFolder());
    QIcon icon = QIcon::fromTheme(QStringLiteral("quillbrook"));
    if (icon.isNull())
        icon = QIcon(QDir(Pictures::resourceFolder()).filePath(QStringLiteral("quillbrook.png")));
    setWindowIcon(icon);

    menuBar = buildMenuBar1(*this);
    connect(this, &QCoreApplication::aboutToQuit, this, &App::Event_Close);
}

App::~App()
{
    delete Window1::existing();
    delete Window2::existing();
    delete menuBar;
}

int App::run()
{
    quitOnSignals();
    Event_Open();
    Window1::instance(menuBar);
    return exec();
}

void App::Event_Open()
{
    prefModule.loadPrefs();
}

void App::Event_Close()
{
    if (closed)
        return; // written once per run, however the program was asked to quit
    closed = true;
    prefModule.savePrefs();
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

bool App::_FileQuit_Action()
{
    if (Window1 *panel = Window1::existing())
        panel->close();
    else
        quit();
    return false;
}
