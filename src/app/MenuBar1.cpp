#include "app/MenuBar1.h"

#include "app/App.h"
#include "app/CommandKeys.h"
#include "app/EditCommands.h"
#include "app/LanguageMenu.h"

#include <QMenuBar>

namespace {

QMenu *addMenu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

QAction *addItem(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut = {})
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(shortcut);
    return item;
}

void addSeparator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

} // namespace

QMenuBar *buildMenuBar1(App &app)
{
    auto *bar = new QMenuBar;
    bar->setObjectName(QStringLiteral("MenuBar1"));
    bar->setNativeMenuBar(false); // always inside the control panel, even where desktops offer a global menu
    // The panel is 268 pixels wide: with the style's wide padding the last menu would fold away behind an
    // extension arrow.
    bar->setStyleSheet(QStringLiteral("QMenuBar { spacing: 0px; } QMenuBar::item { padding: 2px 4px; }"));

    QMenu *file = addMenu(bar, "FileMenu", QStringLiteral("&File"));
    QAction *pageSetup =
        addItem(file, "FilePageSetup", QStringLiteral("Page Setup"), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    QObject::connect(pageSetup, &QAction::triggered, &app, &App::_FilePageSetup_Action);
    QAction *print = addItem(file, "FilePrint", QStringLiteral("Print Help"), QKeySequence(QStringLiteral("Ctrl+P")));
    QObject::connect(print, &QAction::triggered, &app, &App::_FilePrint_Action);
    QAction *exportSheets =
        addItem(file, "FileExport", QStringLiteral("Export Sheets..."), QKeySequence(QStringLiteral("Ctrl+E")));
    QObject::connect(exportSheets, &QAction::triggered, &app, &App::_FileExport_Action);
    QAction *printSheets = addItem(file, "FilePrintSheets", QStringLiteral("Print Sheets..."));
    QObject::connect(printSheets, &QAction::triggered, &app, &App::_FilePrintSheets_Action);
    QObject::connect(addItem(file, "FileGameReport", QStringLiteral("Game Report...")), &QAction::triggered, &app,
                     &App::_FileGameReport_Action);
    addSeparator(file, "FileQuitSeparator");
    QAction *quit = addItem(file, "FileQuit", QStringLiteral("Quit"), QKeySequence(QStringLiteral("Ctrl+Q")));
    QObject::connect(quit, &QAction::triggered, &app, &App::_FileQuit_Action);

    QMenu *edit = addMenu(bar, "EditMenu", QStringLiteral("&Edit"));
    QAction *undo = addItem(edit, "EditUndo", QStringLiteral("&Undo"), QKeySequence(QStringLiteral("Ctrl+Z")));
    addSeparator(edit, "UntitledMenu1");
    QAction *cut = addItem(edit, "EditCut", QStringLiteral("Cu&t"), QKeySequence(QStringLiteral("Ctrl+X")));
    QAction *copy = addItem(edit, "EditCopy", QStringLiteral("&Copy"), QKeySequence(QStringLiteral("Ctrl+C")));
    QAction *paste = addItem(edit, "EditPaste", QStringLiteral("&Paste"), QKeySequence(QStringLiteral("Ctrl+V")));
    QAction *clear = addItem(edit, "EditClear", QStringLiteral("&Delete"));
    addSeparator(edit, "UntitledMenu0");
    QAction *selectAll =
        addItem(edit, "EditSelectAll", QStringLiteral("Select &All"), QKeySequence(QStringLiteral("Ctrl+A")));
    bindEditCommands(edit, {undo, cut, copy, paste, clear, selectAll});
    // From any window of the program; they act on whatever text has the focus there.
    for (QAction *item : {undo, cut, copy, paste, clear, selectAll})
        item->setShortcutContext(Qt::ApplicationShortcut);

    QMenu *check = addMenu(bar, "CheckforUpdateMenu", QStringLiteral("Check for Update"));
    QObject::connect(addItem(check, "CheckforUpdateCheckNow", QStringLiteral("Check Now")), &QAction::triggered, &app,
                     &App::_CheckforUpdateCheckNow_Action);

    QMenu *game = addMenu(bar, "GameMenu", QStringLiteral("&Game"));
    QAction *callNumbers =
        addItem(game, "GameCallNumbers", QStringLiteral("Call Numbers..."), QKeySequence(QStringLiteral("Ctrl+K")));
    QObject::connect(callNumbers, &QAction::triggered, &app, &App::_GameCallNumbers_Action);
    QAction *hallDisplay =
        addItem(game, "GameHallDisplay", QStringLiteral("Show Hall Display"), QKeySequence(Qt::Key_F5));
    QObject::connect(hallDisplay, &QAction::triggered, &app, &App::_GameHallDisplay_Action);
    QAction *phones = addItem(game, "GamePlayersPhones", QObject::tr("Players' Phones"));
    phones->setCheckable(true);
    // Turned on and off in the Caller too: the item says how it stands each time the menu opens.
    QObject::connect(game, &QMenu::aboutToShow, &app, [phones, &app] { phones->setChecked(app.phonesOn()); });
    QObject::connect(phones, &QAction::triggered, &app, &App::_GamePlayersPhones_Action);
    QObject::connect(addItem(game, "GameEditPatterns", QStringLiteral("Edit Patterns...")), &QAction::triggered, &app,
                     &App::_GameEditPatterns_Action);

    QMenu *help = addMenu(bar, "HelpMenu", QStringLiteral("Help "));
    QObject::connect(addItem(help, "HelpShow", QStringLiteral("Show Help")), &QAction::triggered, &app,
                     &App::_HelpShow_Action);
    QAction *about = addItem(help, "HelpAbout", QStringLiteral("About..."));
    about->setMenuRole(QAction::AboutRole);
    QObject::connect(about, &QAction::triggered, &app, &App::_HelpAbout_Action);
    addLanguageMenu(help);

    giveCommandKeysPrecedence(bar, {pageSetup, print, exportSheets, quit, callNumbers});
    return bar;
}
