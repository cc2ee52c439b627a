#pragma once

#include <QApplication>
#include <QMenuBar>
#include <QPointer>

class QMenuBar;

// The application object: reads the preferences as it opens, writes them as it closes, and carries the
// menu commands that are not any one window's.
class App : public QApplication
{
    Q_OBJECT
public:
    App(int &argc, char **argv);
    ~App() override;

    // Start-up in its fixed order, the event loop, shut-down. Returns the exit code.
    int run();
    // The Caller alone on the saved game `code` (empty: the newest, or a new one asked for), the players' phones
    // on when `phonesPort` is not -1 (0: the settings' port), their join addresses printed. Returns the exit code.
    int runCaller(const QString &code, int phonesPort);

    QMenuBar *MenuBar1() const { return menuBar; }

    void Event_Open();
    void Event_Close();
    bool _CheckforUpdateCheckNow_Action();
    bool _HelpShow_Action();
    bool _HelpAbout_Action();
    bool _FilePrint_Action();
    bool _FilePageSetup_Action();
    bool _FileExport_Action();
    bool _FilePrintSheets_Action();
    bool _FileGameReport_Action();
    bool _GameCallNumbers_Action();
    bool _GameHallDisplay_Action();
    // Turns the players' phones on (opening the Caller when need be) or off.
    bool _GamePlayersPhones_Action();
    // True while the room server of the game in play is on.
    bool phonesOn() const;
    bool _GameEditPatterns_Action();
    // The standard quit command: the same way out as closing the control panel.
    bool _FileQuit_Action();

private:
    // The patterns drawn in the editor are offered at once where a game is called.
    void ownPatternsChanged();

    QPointer<QMenuBar> menuBar;
};
