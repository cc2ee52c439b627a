/*
 * Builds the control panel's menu bar, with the File, Edit, Check for Update, Game and Help menus.
 * Each item gets a fixed object name and is wired to the App slot that carries it out. The edit
 * items act on the focused text control and answer their shortcuts from every window. Five File
 * and Game commands also win over a focused control's own keys. The Players' Phones check and the
 * language check can change elsewhere, so they are set each time their menu opens.
 */
#include "app/MenuBar1.h"

#include "app/App.h"
#include "app/CommandKeys.h"
#include "app/EditCommands.h"
#include "app/LanguageMenu.h"

#include <QCoreApplication>
#include <QMenuBar>

namespace {

// Menus and items are named from fixed identifiers, so they can be found by name whatever their
// translated caption.
QMenu *addMenu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

// With the default empty key sequence the item has no shortcut.
QAction *addItem(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut = {})
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(shortcut);
    return item;
}

// Separators are actions too, so they are named like the items.
void addSeparator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

} // namespace

// The bar has no parent. App keeps it and deletes it when App itself is destroyed.
QMenuBar *buildMenuBar1(App &app)
{
    auto *bar = new QMenuBar;
    bar->setObjectName(QStringLiteral("MenuBar1"));
    bar->setNativeMenuBar(false); // always inside the control panel, even where desktops offer a global menu
    // The panel is 268 pixels wide: with the style's wide padding the last menu would fold away behind an
    // extension arrow.
    bar->setStyleSheet(QStringLiteral("QMenuBar { spacing: 0px; } QMenuBar::item { padding: 2px 4px; }"));

    // The ampersand marks the menu's mnemonic letter.
    QMenu *file = addMenu(bar, "FileMenu", QCoreApplication::translate("MenuBar1", "&File"));
    QAction *pageSetup = addItem(file, "FilePageSetup", QCoreApplication::translate("MenuBar1", "Page Setup"),
                                 QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    // The slots return bool, and a signal connection ignores that value.
    QObject::connect(pageSetup, &QAction::triggered, &app, &App::_FilePageSetup_Action);
    QAction *print = addItem(file, "FilePrint", QCoreApplication::translate("MenuBar1", "Print Help"),
                             QKeySequence(QStringLiteral("Ctrl+P")));
    QObject::connect(print, &QAction::triggered, &app, &App::_FilePrint_Action);
    QAction *exportSheets = addItem(file, "FileExport", QCoreApplication::translate("MenuBar1", "Export Sheets..."),
                                    QKeySequence(QStringLiteral("Ctrl+E")));
    QObject::connect(exportSheets, &QAction::triggered, &app, &App::_FileExport_Action);
    // Having no shortcut, this item is left out of the key-precedence list at the end.
    QAction *printSheets = addItem(file, "FilePrintSheets", QCoreApplication::translate("MenuBar1", "Print Sheets..."));
    QObject::connect(printSheets, &QAction::triggered, &app, &App::_FilePrintSheets_Action);
    QObject::connect(addItem(file, "FileGameReport", QCoreApplication::translate("MenuBar1", "Game Report...")),
                     &QAction::triggered, &app, &App::_FileGameReport_Action);
    addSeparator(file, "FileQuitSeparator");
    QAction *quit = addItem(file, "FileQuit", QCoreApplication::translate("MenuBar1", "Quit"),
                            QKeySequence(QStringLiteral("Ctrl+Q")));
    QObject::connect(quit, &QAction::triggered, &app, &App::_FileQuit_Action);

    QMenu *edit = addMenu(bar, "EditMenu", QCoreApplication::translate("MenuBar1", "&Edit"));
    QAction *undo = addItem(edit, "EditUndo", QCoreApplication::translate("MenuBar1", "&Undo"),
                            QKeySequence(QStringLiteral("Ctrl+Z")));
    addSeparator(edit, "UntitledMenu1");
    QAction *cut = addItem(edit, "EditCut", QCoreApplication::translate("MenuBar1", "Cu&t"),
                           QKeySequence(QStringLiteral("Ctrl+X")));
    QAction *copy = addItem(edit, "EditCopy", QCoreApplication::translate("MenuBar1", "&Copy"),
                            QKeySequence(QStringLiteral("Ctrl+C")));
    QAction *paste = addItem(edit, "EditPaste", QCoreApplication::translate("MenuBar1", "&Paste"),
                             QKeySequence(QStringLiteral("Ctrl+V")));
    QAction *clear = addItem(edit, "EditClear", QCoreApplication::translate("MenuBar1", "&Delete"));
    addSeparator(edit, "UntitledMenu0");
    QAction *selectAll = addItem(edit, "EditSelectAll", QCoreApplication::translate("MenuBar1", "Select &All"),
                                 QKeySequence(QStringLiteral("Ctrl+A")));
    // The binding finds the focused control at each trigger. That is what lets these items work in
    // any window once their shortcuts are made application-wide below.
    bindEditCommands(edit, {undo, cut, copy, paste, clear, selectAll});
    // From any window of the program; they act on whatever text has the focus there.
    for (QAction *item : {undo, cut, copy, paste, clear, selectAll})
        item->setShortcutContext(Qt::ApplicationShortcut);

    // Its one item opens the version window, which asks for the check.
    QMenu *check = addMenu(bar, "CheckforUpdateMenu", QCoreApplication::translate("MenuBar1", "Check for Update"));
    QObject::connect(addItem(check, "CheckforUpdateCheckNow", QCoreApplication::translate("MenuBar1", "Check Now")),
                     &QAction::triggered, &app, &App::_CheckforUpdateCheckNow_Action);

    QMenu *game = addMenu(bar, "GameMenu", QCoreApplication::translate("MenuBar1", "&Game"));
    QAction *callNumbers = addItem(game, "GameCallNumbers", QCoreApplication::translate("MenuBar1", "Call Numbers..."),
                                   QKeySequence(QStringLiteral("Ctrl+K")));
    QObject::connect(callNumbers, &QAction::triggered, &app, &App::_GameCallNumbers_Action);
    QAction *hallDisplay =
        addItem(game, "GameHallDisplay", QCoreApplication::translate("MenuBar1", "Show Hall Display"),
                QKeySequence(Qt::Key_F5));
    QObject::connect(hallDisplay, &QAction::triggered, &app, &App::_GameHallDisplay_Action);
    QAction *phones = addItem(game, "GamePlayersPhones", QCoreApplication::translate("MenuBar1", "Players' Phones"));
    // The check only shows the state. The slot decides on or off from phonesOn(), not from the
    // check that triggering flips.
    phones->setCheckable(true);
    // Turned on and off in the Caller too: the item says how it stands each time the menu opens.
    QObject::connect(game, &QMenu::aboutToShow, &app, [phones, &app] { phones->setChecked(app.phonesOn()); });
    QObject::connect(phones, &QAction::triggered, &app, &App::_GamePlayersPhones_Action);
    // The slot connects the editor's change signal each time the item is chosen, and its
    // UniqueConnection keeps the signal from being connected twice.
    QObject::connect(addItem(game, "GameEditPatterns", QCoreApplication::translate("MenuBar1", "Edit Patterns...")),
                     &QAction::triggered, &app, &App::_GameEditPatterns_Action);

    //: Keep the space at the end of the caption.
    QMenu *help = addMenu(bar, "HelpMenu", QCoreApplication::translate("MenuBar1", "Help "));
    QObject::connect(addItem(help, "HelpShow", QCoreApplication::translate("MenuBar1", "Show Help")),
                     &QAction::triggered, &app, &App::_HelpShow_Action);
    QAction *about = addItem(help, "HelpAbout", QCoreApplication::translate("MenuBar1", "About..."));
    about->setMenuRole(QAction::AboutRole);
    QObject::connect(about, &QAction::triggered, &app, &App::_HelpAbout_Action);
    // The Language submenu goes last, after About.
    addLanguageMenu(help);

    // Only these five win over a focused control's own binding of the same keys; the bar's other
    // shortcuts keep the usual order. The filter belongs to the bar and goes with it.
    giveCommandKeysPrecedence(bar, {pageSetup, print, exportSheets, quit, callNumbers});
    return bar;
}
