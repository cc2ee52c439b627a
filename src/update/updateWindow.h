#pragma once

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;

// The "Update" window: fetches the update feed as it opens and reports the outcome.
class updateWindow : public QWidget
{
    Q_OBJECT
public:
    // At most one; a second call brings it forward. The check gives up on a server that has not answered in
    // full within `giveUpAfter`.
    static updateWindow &showWindow(std::chrono::milliseconds giveUpAfter = std::chrono::seconds(30));
    static updateWindow *existing();

    // What the check tells the rest of the program, which decides what follows (the application closes the
    // version window and gives the control panel the focus). Called even when the window is gone by then.
    struct Announcements {
        std::function<void()> checkStarted; // the request went out
        std::function<void()> toldCurrent;  // the user was told this version is current
        std::function<void()> toldFailure;  // the user was told of a communication error
    };
    static void announceTo(Announcements to);

    // The upgrade question for a feed that names another version; closes the window unless the user
    // chose to visit the web site.
    void askUpgrade(const QString &version, const QString &description, const QString &url, bool free);

    QLabel *StaticText1 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *PushButton1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    explicit updateWindow(std::chrono::milliseconds giveUpAfter);
    void Event_Open();
    void hp_DataReceived();
    void hp_Finished();
    void hp_PageReceived(const QString &page);
    void hp_Error(int code);
    void PushButton1_Action();
    void abandonRequest();

    std::chrono::milliseconds giveUpAfter;
    QNetworkAccessManager *hp = nullptr;
    QPointer<QNetworkReply> reply;
    QByteArray received; // the reply's body so far
};
