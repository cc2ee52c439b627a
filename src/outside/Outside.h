#pragma once
// Everything the program asks of the world outside its own windows goes through here: modal dialogs,
// message boxes, the print and page setup dialogs, the browser and mail program, the beep, the clock, the
// update server's address and the screens. The program runs with QtOutside; tests install their own answers.

#include "outside/Screens.h"

#include "cards/SheetRange.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

class QPrinter;
class QWidget;

class Outside
{
public:
    virtual ~Outside() = default;

    // An open-file dialog; the empty string when the user cancels.
    virtual QString getOpenFileName(QWidget *parent, const QString &caption, const QString &filter) = 0;
    // A save-file dialog; the empty string when the user cancels.
    virtual QString getSaveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                                    const QString &filter) = 0;
    // A whole number from the user; false when cancelled.
    virtual bool getInteger(QWidget *parent, const QString &title, const QString &label, int value, int min, int max,
                            int *result) = 0;
    // A line of text from the user, `proposed` filled in; false when cancelled.
    virtual bool getText(QWidget *parent, const QString &title, const QString &label, const QString &proposed,
                         QString *result) = 0;

    // The start of a game's sheets for "Export Sheets..." and "Print Sheets...", titled `title`: the kind of game
    // and what it deals from, how many sheets, the code and the first sheet, `sheets` proposing them on the way
    // in. False when cancelled.
    virtual bool askGameStart(QWidget *parent, const QString &title, SheetRange *sheets) = 0;

    // The system print dialog on `printer`; true when the user confirms.
    virtual bool printDialog(QPrinter &printer) = 0;
    // The page setup dialog on `printer`; true when the user confirms.
    virtual bool pageSetupDialog(QPrinter &printer) = 0;

    // A modal message box with one OK button.
    virtual void message(QWidget *parent, const QString &text) = 0;
    // A yes-or-no question before something that cannot be undone; true for yes.
    virtual bool confirm(QWidget *parent, const QString &question) = 0;

    enum class UpgradeAnswer { Download, Cancel, GoToWebsite };
    // The three-button upgrade question: question icon, action button as default.
    virtual UpgradeAnswer askUpgrade(QWidget *parent, const QString &title, const QString &message,
                                     const QString &explanation) = 0;

    // Hands an address to the web browser or mail program.
    virtual void openUrl(const QUrl &url) = 0;
    virtual void beep() = 0;
    virtual QDateTime now() = 0;
    // Holds up the user-interface thread for `ms` milliseconds, as the sheet's settle waits require.
    virtual void wait(int ms) = 0;

    virtual QUrl updateFeedUrl() = 0;
    // The screens a window may be shown on, the primary first.
    virtual QList<ScreenArea> screens() = 0;
};

// The seam in use; QtOutside unless a test installed another.
Outside &outside();
// Installs `replacement` (not owned); nullptr restores QtOutside.
void setOutside(Outside *replacement);
