#pragma once
// Answers the program's dialogs, browser launches, beeps and clock in tests, and records what was asked.
// Installed for its lifetime.

#include "outside/Outside.h"

#include <QList>
#include <QStringList>

#include <functional>

class FakeOutside : public Outside
{
public:
    FakeOutside();
    ~FakeOutside() override;

    // Answers, set by the test. An empty file answer means the user cancelled.
    QStringList openFileAnswers; // taken first to last
    QString saveFileAnswer;
    // Whole-number answers, taken first to last; once none are left, integerConfirmed and integerAnswer.
    QList<int> integerAnswers;
    bool integerConfirmed = true;
    int integerAnswer = 0;
    // Text answers, taken first to last; none left means the user cancelled.
    QStringList textAnswers;
    bool confirmAnswer = true;
    // The start-a-game dialog's answers, taken first to last; none left means the user cancelled.
    QList<SheetRange> gameStartAnswers;
    // Confirms the print dialog, writing to this PDF file, when non-empty; cancels otherwise.
    QString printToPdf;
    // When set, decides the print / page setup dialog instead (may set up the printer).
    std::function<bool(QPrinter &)> onPrintDialog;
    std::function<bool(QPrinter &)> onPageSetup;
    // Called when a message box is shown (after it is recorded), as if the user were reading it.
    std::function<void(const QString &)> onMessage;
    UpgradeAnswer upgradeAnswer = UpgradeAnswer::Cancel;
    QDateTime clock = QDateTime(QDate(2026, 12, 13), QTime(14, 5));
    QUrl feedUrl;
    // The screens offered; the system's when none are set.
    QList<ScreenArea> screenAreas;

    // Records.
    struct Question {
        QString title, message, explanation;
    };
    QStringList calls; // one entry per call, in order: "open-file", "print-dialog", "message", "beep", ...
    QStringList openFileFilters;
    QStringList messages;
    QStringList textProposals;            // what each text question filled in
    QStringList questions;                // each yes-or-no question
    QList<SheetRange> gameStartProposals; // what each start-a-game dialog proposed
    QList<Question> upgradeQuestions;
    QList<QUrl> openedUrls;
    QList<int> waits;
    int printDialogs = 0;
    int pageSetupDialogs = 0;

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
