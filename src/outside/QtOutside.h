#pragma once

#include "outside/Outside.h"

// The start-a-game dialog needs the list and picture readers, which sit above this folder: the program hands it
// in once at its start.
using GameStartDialog = bool (*)(QWidget *parent, const QString &title, SheetRange *sheets);
void setGameStartDialog(GameStartDialog dialog);

// The real dialogs, browser, beep and clock.
class QtOutside : public Outside
{
public:
    QString getOpenFileName(QWidget *parent, const QString &caption, const QString &filter) override;
    QString getSaveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                            const QString &filter) override;
    bool getInteger(QWidget *parent, const QString &title, const QString &label, int value, int min, int max,
                    int *result) override;
    bool getText(QWidget *parent, const QString &title, const QString &label, const QString &proposed,
                 QString *result) override;
    bool askGameStart(QWidget *parent, const QString &title, SheetRange *sheets) override;
    bool printDialog(QPrinter &printer) override;
    bool pageSetupDialog(QPrinter &printer) override;
    void message(QWidget *parent, const QString &text) override;
    bool confirm(QWidget *parent, const QString &question) override;
    UpgradeAnswer askUpgrade(QWidget *parent, const QString &title, const QString &message,
                             const QString &explanation) override;
    void openUrl(const QUrl &url) override;
    void beep() override;
    QDateTime now() override;
    void wait(int ms) override;
    QUrl updateFeedUrl() override;
    QList<ScreenArea> screens() override;
};
