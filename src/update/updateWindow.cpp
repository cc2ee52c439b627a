#include "update/updateWindow.h"

#include "BuildInfo.h"
#include "outside/Outside.h"
#include "update/Feed.h"
#include "windows/SingleWindow.h"
#include "windows/WidenForTexts.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {
QPointer<updateWindow> current;
updateWindow::Announcements announcements;

void announce(const std::function<void()> &what)
{
    if (what)
        what();
}

// A feed is a few hundred bytes; a reply beyond this is not one, and is not read on.
constexpr qint64 MaxFeedBytes = 64 * 1024;

// The server answered with an HTTP status: its body is read whatever that status is (an error page is
// looked through like a feed). A refused or lost connection, an unknown host, a failed TLS handshake, a
// reply given up or a redirect that is not followed (to a file, say) never got that far and is a
// communication error.
bool serverAnswered(const QNetworkReply &reply)
{
    if (!reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    const QNetworkReply::NetworkError error = reply.error();
    const bool contentError =
        error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError;
    const bool serverError = error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError;
    return error == QNetworkReply::NoError || contentError || serverError;
}
} // namespace

updateWindow &updateWindow::showWindow(std::chrono::milliseconds giveUpAfter)
{
    bool created = false;
    updateWindow &window = showSingleWindow(
        current, [giveUpAfter] { return new updateWindow(giveUpAfter); }, &created);
    if (created)
        window.Event_Open();
    return window;
}

updateWindow *updateWindow::existing()
{
    return openWindow(current);
}

void updateWindow::announceTo(Announcements to)
{
    announcements = std::move(to);
}

updateWindow::updateWindow(std::chrono::milliseconds giveUpAfter) : giveUpAfter(giveUpAfter)
{
    setFixedWindowFrame(this, tr("Update"), 300, 120, true);
    setWindowModality(Qt::ApplicationModal);

    StaticText1 = new QLabel(tr("Checking for update..."), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(20, 19, 266, 20);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    StaticText1->setFont(arial);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(20, 46, 260, 12);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    PushButton1 = new QPushButton(tr("Cancel"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(208, 80, 72, 20);
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &updateWindow::PushButton1_Action);
    widenForTexts(this);

    hp = new QNetworkAccessManager(this);
}

void updateWindow::Event_Open()
{
    ProgressBar1->setMaximum(0);
    reply = hp->get(QNetworkRequest(outside().updateFeedUrl()));
    // A feed is a few hundred bytes: a server that has not sent it by then, silent or a byte at a time, is
    // given up on. The reply finishes as cancelled.
    QTimer::singleShot(giveUpAfter, reply, &QNetworkReply::abort);
    // Qt's network thread reads no further ahead than this, so however fast a reply pours in, it is seen (and
    // given up) before it piles up.
    reply->setReadBufferSize(MaxFeedBytes);
    connect(reply, &QNetworkReply::readyRead, this, &updateWindow::hp_DataReceived);
    connect(reply, &QNetworkReply::finished, this, &updateWindow::hp_Finished);
    announce(announcements.checkStarted);
}

void updateWindow::hp_DataReceived()
{
    received += reply->readAll();
    // Counted as it arrives, whatever the framing: a reply too long to be a feed is given up. It finishes as
    // cancelled, which is told as the communication error it is.
    if (received.size() > MaxFeedBytes)
        reply->abort();
}

void updateWindow::hp_Finished()
{
    QNetworkReply *finished = reply;
    reply = nullptr;
    finished->deleteLater();
    if (serverAnswered(*finished))
        hp_PageReceived(QString::fromUtf8(received));
    else
        hp_Error(int(finished->error()));
}

void updateWindow::hp_PageReceived(const QString &page)
{
    if (page.isEmpty()) {
        close();
        return;
    }
    const FeedItems feed = readFeed(page);
    ProgressBar1->hide();
    if (!sameVersion(feed.version, MajorVersion, MinorVersion, BugVersion)) {
        askUpgrade(feed.version, feed.description, feed.url, feed.free);
        return;
    }
    StaticText1->setText(tr("This version is current."));
    StaticText1->repaint();
    QPointer<updateWindow> self(this);
    outside().message(this, tr("You are using the current version. No update is available."));
    if (self)
        close();
    announce(announcements.toldCurrent);
}

void updateWindow::hp_Error(int code)
{
    outside().beep();
    QPointer<updateWindow> self(this);
    outside().message(
        this, tr("There was a communication error with the website. Please try again later. (Code: %1)").arg(code));
    if (self)
        close();
    announce(announcements.toldFailure);
}

void updateWindow::askUpgrade(const QString &version, const QString &description, const QString &url, bool free)
{
    const QString message = upgradeMessage(version, QString::fromUtf8(ShortVersion), free);
    QPointer<updateWindow> self(this);
    const Outside::UpgradeAnswer answer =
        outside().askUpgrade(this, tr("New version available!"), message, description);
    switch (answer) {
    case Outside::UpgradeAnswer::Download:
        if (const QUrl address = downloadAddress(url); !address.isEmpty())
            outside().openUrl(address);
        else
            outside().message(this, tr("The update feed gave no valid download address."));
        break;
    case Outside::UpgradeAnswer::GoToWebsite:
        outside().openUrl(QUrl(QString::fromUtf8(PublisherHomePage)));
        return;
    case Outside::UpgradeAnswer::Cancel:
        break;
    }
    if (self)
        close();
}

void updateWindow::PushButton1_Action()
{
    close();
}

void updateWindow::abandonRequest()
{
    if (!reply)
        return;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    reply = nullptr;
}

void updateWindow::closeEvent(QCloseEvent *event)
{
    abandonRequest();
    QWidget::closeEvent(event);
}

void updateWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        PushButton1->click();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
