// The update window against a real HTTP server on 127.0.0.1: what the user is told, asked and shown.

#include "support/FakeOutside.h"
#include "support/FeedServer.h"
#include "support/Patience.h"

#include "BuildInfo.h"
#include "update/updateWindow.h"

#include <QLabel>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {
// Expected texts of the two plain messages; every comparison against them is exact.
const QString currentMessage = QStringLiteral("You are using the current version. No update is available.");
const QString noAddressMessage = QStringLiteral("The update feed gave no valid download address.");

// The running version as major.minor.bug from the build numbers, used to build feeds that should
// match the running program.
QString running()
{
    return QStringLiteral("%1.%2.%3").arg(MajorVersion).arg(MinorVersion).arg(BugVersion);
}

// Builds a feed body in the layout the window reads, filling in the version, Free flag, download
// address and description in that order. The multi-argument QString::arg replaces %1 to %4 in one
// pass, so text that itself contains %N is not substituted again.
QByteArray feed(const QString &version, const QString &free = QStringLiteral("Yes"),
                const QString &url = QStringLiteral("https://downloads.quillbrook.example/quillbrook.tar.gz"),
                const QString &description = QStringLiteral("New pictures."))
{
    return QStringLiteral(
               "<?xml version=\"1.0\"?>\n<Update>\n  <CurrentVersion>%1</CurrentVersion>\n  <Free>%2</Free>\n"
               "  <DownloadURLOSX>%3</DownloadURLOSX>\n  <Description>%4</Description>\n</Update>\n")
        .arg(version, free, url, description)
        .toUtf8();
}

// The upgrade question the window should ask for `version`; the running part is taken from
// ShortVersion, so the test passes only if the window quotes that same string.
QString expectedMessage(const QString &version, bool free)
{
    return QStringLiteral("Version ") + version + QStringLiteral(" is now available. (You are using version ")
        + QString::fromUtf8(ShortVersion)
        + (free ? QStringLiteral(".) This is a free upgrade. Would you like to automatically download this update "
                                 "(using your web browser)?")
                : QStringLiteral(".) This is a paid upgrade. Would you like to automatically download the trial "
                                 "version (using your web browser)?"));
}
} // namespace

// Drives the real update window against the local FeedServer. FakeOutside records the beeps,
// messages, questions and opened addresses instead of showing them.
class UpdateWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tlsBackendPresent();
    void windowLayout();
    void startIsAnnouncedAsTheRequestGoesOut();
    void currentVersion_data();
    void currentVersion();
    void otherVersion_data();
    void otherVersion();
    void upgradeAnswers_data();
    void upgradeAnswers();
    void emptyBodyClosesSilently();
    void communicationError_data();
    void communicationError();
    void slowServerIsGivenUp_data();
    void slowServerIsGivenUp();
    void abandonedCheckHasNoLaterEffect_data();
    void abandonedCheckHasNoLaterEffect();
    void secondShowBringsSameWindow();

private:
    // Opens the update window and waits until the check has told or asked the user something, or closed.
    bool runCheck(const QByteArray &response, std::chrono::milliseconds giveUpAfter = 30s);
    // Checks the whole failure outcome: a beep, then one message carrying `code`, the window gone,
    // and failure announced after start.
    void verifyCommunicationError(int code);

    // One server serves the whole test object, so init() resets its settings to keep rows from
    // affecting each other.
    FeedServer server;
    // Recreated in init(), so each row starts with empty call records.
    std::unique_ptr<FakeOutside> fake;
    QStringList announced; // what the check told the rest of the program, in order
};

// Runs before each row. It points the fake at the server, clears the server settings the tests
// change, and routes the window's announcements into `announced`.
void UpdateWindowTest::init()
{
    fake = std::make_unique<FakeOutside>();
    fake->feedUrl = server.url();
    server.hold = false;
    server.filler.clear();
    server.pause = {};
    server.hangUps = 0;
    server.requests = 0;
    announced.clear();
    // Each hook appends one word, so tests can check both which announcements came and in what
    // order.
    updateWindow::announceTo({
        .checkStarted = [this] { announced << QStringLiteral("started"); },
        .toldCurrent = [this] { announced << QStringLiteral("current"); },
        .toldFailure = [this] { announced << QStringLiteral("failure"); },
    });
}

// Closes any window a row left open, and clears the hooks, whose lambdas capture this object,
// before the fake is released.
void UpdateWindowTest::cleanup()
{
    if (updateWindow *window = updateWindow::existing())
        window->close();
    updateWindow::announceTo({});
    fake.reset();
}

// Returns false if, within EventBound, the fake records no call and the window does not close.
// `giveUpAfter` is handed to the window, so only the slow-server rows shorten it from 30 s.
bool UpdateWindowTest::runCheck(const QByteArray &response, std::chrono::milliseconds giveUpAfter)
{
    server.response = response;
    updateWindow::showWindow(giveUpAfter);
    return QTest::qWaitFor([this] { return !fake->calls.isEmpty() || !updateWindow::existing(); }, EventBound);
}

void UpdateWindowTest::tlsBackendPresent()
{
    // The feed's default address is https.
    QVERIFY(QSslSocket::supportsSsl());
}

// The server holds its reply, so the window stays in its checking state while its fixed size,
// widget geometry and texts are read.
void UpdateWindowTest::windowLayout()
{
    server.hold = true;
    updateWindow &window = updateWindow::showWindow();
    QCOMPARE(window.windowTitle(), QStringLiteral("Update"));
    QCOMPARE(window.size(), QSize(300, 120));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window.StaticText1->geometry(), QRect(20, 19, 266, 20));
    QCOMPARE(window.StaticText1->text(), QStringLiteral("Checking for update..."));
    QCOMPARE(window.StaticText1->font().pixelSize(), 12);
    QCOMPARE(window.ProgressBar1->geometry(), QRect(20, 46, 260, 12));
    // A maximum of 0 turns the bar into a busy indicator with no percentage.
    QCOMPARE(window.ProgressBar1->maximum(), 0);
    QVERIFY(window.ProgressBar1->isVisible());
    QCOMPARE(window.PushButton1->geometry(), QRect(208, 80, 72, 20));
    QCOMPARE(window.PushButton1->text(), QStringLiteral("Cancel"));
    QVERIFY(window.PushButton1->isDefault());

    // Waits for the request to reach the server, then checks the exact request line it sent.
    QVERIFY(QTest::qWaitFor([this] { return server.requests == 1; }, EventBound));
    QCOMPARE(server.lastRequestLine, QByteArray("GET /Updates/quillbrook.xml HTTP/1.1"));
}

// 'started' is already recorded when showWindow returns, before the server has the request, and
// nothing more is announced while the reply is held.
void UpdateWindowTest::startIsAnnouncedAsTheRequestGoesOut()
{
    server.hold = true;
    updateWindow::showWindow();
    QCOMPARE(announced, QStringList{QStringLiteral("started")});
    QVERIFY(QTest::qWaitFor([this] { return server.requests == 1; }, EventBound));
    QCOMPARE(announced, QStringList{QStringLiteral("started")});
}

// Versions that should equal the running build. The two-field row is added only when the bug
// number is 0, since x.y reads as x.y.0.
void UpdateWindowTest::currentVersion_data()
{
    // clang-format off
    QTest::addColumn<QString>("version");
    QTest::newRow("all three numbers") << running();
    QTest::newRow("fourth field ignored") << running() + QStringLiteral(".5");
    QTest::newRow("letters after the third number") << running() + QStringLiteral("b2");
    if (BugVersion == 0)
        QTest::newRow("missing third field") << QStringLiteral("%1.%2").arg(MajorVersion).arg(MinorVersion);
    // clang-format on
}

void UpdateWindowTest::currentVersion()
{
    QFETCH(QString, version);
    QString labelAtMessage;
    bool barHidden = false;
    QStringList announcedAtMessage;
    // Captures the window's state at the moment of the message, because the window is gone by the
    // time runCheck returns.
    fake->onMessage = [&](const QString &) {
        labelAtMessage = updateWindow::existing()->StaticText1->text();
        barHidden = updateWindow::existing()->ProgressBar1->isHidden();
        announcedAtMessage = announced;
    };

    QVERIFY(runCheck(FeedServer::http(feed(version))));
    QCOMPARE(fake->calls, QStringList{QStringLiteral("message")});
    QCOMPARE(fake->messages, QStringList{currentMessage});
    // At message time the label already says current, the bar is hidden and only 'started' has
    // been announced, so 'current' comes after the message.
    QCOMPARE(labelAtMessage, QStringLiteral("This version is current."));
    QVERIFY(barHidden);
    QVERIFY(!updateWindow::existing());
    QCOMPARE(announcedAtMessage, QStringList{QStringLiteral("started")});
    QCOMPARE(announced, (QStringList{QStringLiteral("started"), QStringLiteral("current")}));
}

// Each row's feed differs from the running version, higher or lower, and leads to the upgrade
// question. The rows also check Free parsing, raw description text and element lookup in any page.
void UpdateWindowTest::otherVersion_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("free");
    QTest::addColumn<QString>("explanation");

    // `higher` is one major above the running version. `lower` lowers the minor by one with bug 9,
    // or falls back to 0.0.0 when the minor is already 0.
    const QString higher = QStringLiteral("%1.0.0").arg(MajorVersion + 1);
    const QString lower =
        MinorVersion > 0 ? QStringLiteral("%1.%2.9").arg(MajorVersion).arg(MinorVersion - 1) : QStringLiteral("0.0.0");
    QTest::newRow("higher") << FeedServer::http(feed(higher)) << higher << true << "New pictures.";
    QTest::newRow("lower") << FeedServer::http(feed(lower)) << lower << true << "New pictures.";
    QTest::newRow("free in lower case") << FeedServer::http(feed(higher, "yes")) << higher << true << "New pictures.";
    QTest::newRow("free in capitals") << FeedServer::http(feed(higher, "YES")) << higher << true << "New pictures.";
    QTest::newRow("Y is paid") << FeedServer::http(feed(higher, "Y")) << higher << false << "New pictures.";
    QTest::newRow("empty Free is paid") << FeedServer::http(feed(higher, "")) << higher << false << "New pictures.";
    QTest::newRow("description with line breaks")
        << FeedServer::http(feed(higher, "No", "https://x.example/", "Line one\r\n\tLine two\n")) << higher << false
        << "Line one\r\n\tLine two\n";
    QTest::newRow("empty description") << FeedServer::http(feed(higher, "Yes", "https://x.example/", "")) << higher
                                       << true << "";
    QTest::newRow("any order amid markup")
        << FeedServer::http("<html><body><Description>Quicker.</Description><p>Hello</p><Free>Yes</Free>"
                            "<CurrentVersion>9.1</CurrentVersion></body></html>")
        << "9.1" << true << "Quicker.";
    // Only the first CurrentVersion counts, so a matching second one does not stop the question.
    // With no Free element the upgrade reads as paid, and with no Description the explanation is
    // empty.
    QTest::newRow("element twice: the first counts") << FeedServer::http(
        "<CurrentVersion>7.0</CurrentVersion><CurrentVersion>" + running().toUtf8() + "</CurrentVersion>")
                                                     << "7.0" << false << "";
    QTest::newRow("missing version") << FeedServer::http("<Free>Yes</Free><Description>d</Description>") << "" << true
                                     << "d";
    // A 404 status is not treated as an error: its body is searched like a feed, finds nothing,
    // and the question is asked with an empty version.
    QTest::newRow("error page read like a feed")
        << FeedServer::http("<html><body>Not Found</body></html>", "404 Not Found") << "" << false << "";
    // clang-format on
}

void UpdateWindowTest::otherVersion()
{
    QFETCH(QByteArray, response);
    QFETCH(QString, version);
    QFETCH(bool, free);
    QFETCH(QString, explanation);

    QVERIFY(runCheck(response));
    QCOMPARE(fake->calls, QStringList{QStringLiteral("ask-upgrade")});
    QCOMPARE(fake->upgradeQuestions.size(), 1);
    QCOMPARE(fake->upgradeQuestions[0].title, QStringLiteral("New version available!"));
    QCOMPARE(fake->upgradeQuestions[0].message, expectedMessage(version, free));
    QCOMPARE(fake->upgradeQuestions[0].explanation, explanation);
    QCOMPARE(announced, QStringList{QStringLiteral("started")});
}

// Each row gives the user's answer and the feed's download address, then the addresses the fake
// should have opened, the messages shown and whether the window remains.
void UpdateWindowTest::upgradeAnswers_data()
{
    // clang-format off
    QTest::addColumn<Outside::UpgradeAnswer>("answer");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QList<QUrl>>("opened");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("stillOpen");

    using A = Outside::UpgradeAnswer;
    const QString https = QStringLiteral("https://downloads.quillbrook.example/quillbrook-9.0.tar.gz");
    const QString http = QStringLiteral("http://downloads.quillbrook.example/quillbrook-9.0.tar.gz");
    const QStringList none;
    QTest::newRow("download https") << A::Download << https << QList<QUrl>{QUrl(https)} << none << false;
    QTest::newRow("download http") << A::Download << http << QList<QUrl>{QUrl(http)} << none << false;
    // Choosing Download with a rejected address opens nothing and shows the no-address message
    // instead; the row name includes the address so failing rows can be told apart.
    for (const char *bad : {"", "file:///etc/passwd", "javascript:alert(1)", "/quillbrook.tar.gz", "http://a b/"})
        QTest::newRow(qPrintable(QStringLiteral("download refused: '%1'").arg(QLatin1String(bad))))
            << A::Download << QString::fromLatin1(bad) << QList<QUrl>{} << QStringList{noAddressMessage} << false;
    QTest::newRow("cancel") << A::Cancel << https << QList<QUrl>{} << none << false;
    // Go to website opens the publisher home page, not the feed's address, and leaves the window
    // open.
    QTest::newRow("go to website") << A::GoToWebsite << https << QList<QUrl>{QUrl(QString::fromUtf8(PublisherHomePage))}
                                   << none << true;
    // clang-format on
}

void UpdateWindowTest::upgradeAnswers()
{
    QFETCH(Outside::UpgradeAnswer, answer);
    QFETCH(QString, address);
    QFETCH(QList<QUrl>, opened);
    QFETCH(QStringList, messages);
    QFETCH(bool, stillOpen);

    fake->upgradeAnswer = answer;
    // The feed's 99.0.0 is taken to differ from the running build, so the question is asked.
    QVERIFY(runCheck(FeedServer::http(feed(QStringLiteral("99.0.0"), "Yes", address))));
    QCOMPARE(fake->openedUrls, opened);
    QCOMPARE(fake->messages, messages);
    QCOMPARE(bool(updateWindow::existing()), stillOpen);
    // A window kept open after Go to website shows its first label with the bar hidden, and its
    // button still closes it.
    if (stillOpen) {
        QCOMPARE(updateWindow::existing()->StaticText1->text(), QStringLiteral("Checking for update..."));
        QVERIFY(updateWindow::existing()->ProgressBar1->isHidden());
        updateWindow::existing()->PushButton1->click();
        QVERIFY(!updateWindow::existing());
    }
}

// An empty body closes the window with no beep, message or further announcement. A non-empty body
// without the elements still asks, as the error-page row shows.
void UpdateWindowTest::emptyBodyClosesSilently()
{
    QVERIFY(runCheck(FeedServer::http("")));
    QCOMPARE(server.requests, 1);
    QVERIFY(!updateWindow::existing());
    QCOMPARE(fake->calls, QStringList{});
    QCOMPARE(announced, QStringList{QStringLiteral("started")});
}

void UpdateWindowTest::verifyCommunicationError(int code)
{
    QCOMPARE(fake->calls, (QStringList{QStringLiteral("beep"), QStringLiteral("message")}));
    QCOMPARE(fake->messages,
             QStringList{QStringLiteral("There was a communication error with the website. Please try again later. "
                                        "(Code: %1)")
                             .arg(code)});
    QVERIFY(!updateWindow::existing());
    QCOMPARE(announced, (QStringList{QStringLiteral("started"), QStringLiteral("failure")}));
}

// Each row sets the address fetched, the bytes the server sends, an optional filler and the
// expected code. The codes are QNetworkReply::NetworkError values: 1 connection refused, 2 remote
// host closed, 5 operation cancelled, 301 protocol unknown.
void UpdateWindowTest::communicationError_data()
{
    // clang-format off
    QTest::addColumn<QUrl>("address");
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QByteArray>("filler");
    QTest::addColumn<int>("code");

    const QByteArray headers = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n";
    QTest::newRow("connection refused") << FeedServer::refusedUrl() << QByteArray() << QByteArray() << 1;
    // The headers promise 500 bytes but only a fragment is sent, so the reply fails as a lost
    // connection instead of yielding part of a feed.
    QTest::newRow("connection lost") << server.url()
                                     << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n<CurrentVer")
                                     << QByteArray() << 2;
    // A feed is a few hundred bytes: past 64 KiB the reply is given up (cancelled), however it is framed.
    QTest::newRow("reply too long") << server.url() << FeedServer::http(QByteArray(65 * 1024, ' ') + feed("9.9.9"))
                                    << QByteArray() << 5;
    // This framing never ends the body, so only the size limit stops it, with the same code 5 as
    // the over-long reply.
    QTest::newRow("reply without end") << server.url() << headers + "\r\n" + feed("9.9.9") << QByteArray(16 * 1024, 'x')
                                       << 5;
    QTest::newRow("chunked reply without end")
        << server.url() << headers + "Transfer-Encoding: chunked\r\n\r\n" + FeedServer::chunk(feed("9.9.9"))
        << FeedServer::chunk(QByteArray(64 * 1024, 'x')) << 5;
    // Only http and https are followed; a redirect elsewhere is no answer.
    QTest::newRow("redirect to a file")
        << server.url() << QByteArray("HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n")
        << QByteArray() << 301;
    // clang-format on
}

// `announcedAtMessage` shows that 'failure' is announced only after the message is shown.
void UpdateWindowTest::communicationError()
{
    QFETCH(QUrl, address);
    QFETCH(QByteArray, response);
    QFETCH(QByteArray, filler);
    QFETCH(int, code);

    fake->feedUrl = address;
    server.filler = filler;
    QStringList announcedAtMessage;
    fake->onMessage = [&](const QString &) { announcedAtMessage = announced; };
    QVERIFY(runCheck(response));
    verifyCommunicationError(code);
    // A failed QCOMPARE inside the helper returns only from the helper, so this test has to stop
    // here itself.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(announcedAtMessage, QStringList{QStringLiteral("started")});
    // A reply without end is given up as it comes: the check hangs up before the server stops by itself.
    QTRY_COMPARE_WITH_TIMEOUT(server.hangUps, filler.isEmpty() ? 0 : 1, EventBound);
}

// Three ways a server can be too slow: no reply at all, or headers or body trickling out with 20
// ms pauses. With a 1 s limit, each row ends in code 5.
void UpdateWindowTest::slowServerIsGivenUp_data()
{
    // clang-format off
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QByteArray>("filler");

    QTest::newRow("silent") << true << FeedServer::http(feed("9.9.9")) << QByteArray();
    QTest::newRow("header lines a byte at a time")
        << false << QByteArray("HTTP/1.1 200 OK\r\n") << QByteArray("X-Padding: 0\r\n");
    QTest::newRow("body a byte at a time")
        << false << "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n\r\n" + feed("9.9.9") << QByteArray(" ");
    // clang-format on
}

void UpdateWindowTest::slowServerIsGivenUp()
{
    QFETCH(bool, silent);
    QFETCH(QByteArray, response);
    QFETCH(QByteArray, filler);

    server.hold = silent;
    server.filler = filler;
    if (!silent)
        server.pause = 20ms;
    QVERIFY(runCheck(response, 1s));
    verifyCommunicationError(5);
}

void UpdateWindowTest::abandonedCheckHasNoLaterEffect_data()
{
    // clang-format off
    QTest::addColumn<int>("how");
    QTest::newRow("Cancel button") << 0;
    QTest::newRow("Escape key") << 1;
    QTest::newRow("close box") << 2;
    // clang-format on
}

// Closes the window by button, Escape or close box while the reply is held. It then checks that
// the request stops at once and that a later check is unaffected.
void UpdateWindowTest::abandonedCheckHasNoLaterEffect()
{
    QFETCH(int, how);
    server.hold = true;
    server.response = FeedServer::http(feed(QStringLiteral("99.0.0")));
    updateWindow &window = updateWindow::showWindow();
    QVERIFY(QTest::qWaitFor([this] { return server.requests == 1; }, EventBound));
    // QPointer becomes null if the reply is deleted, so the check below accepts a reply that is
    // either deleted or stopped.
    const QPointer<QNetworkReply> request = window.findChild<QNetworkReply *>();
    QVERIFY(request && request->isRunning());

    if (how == 0)
        window.PushButton1->click();
    else if (how == 1)
        QTest::keyClick(&window, Qt::Key_Escape);
    else
        window.close();
    QVERIFY(!updateWindow::existing());
    QVERIFY(!request || !request->isRunning()); // abandoned at once, not only when the window is deleted

    // The server answers late; the abandoned connection is gone once the server sees it closed.
    server.release();
    QVERIFY(QTest::qWaitFor([this] { return server.openConnections() == 0; }, EventBound));
    // A whole further check runs through the event loop; anything left of the first would show by then.
    server.hold = false;
    QVERIFY(runCheck(FeedServer::http(feed(running()))));
    QCOMPARE(fake->calls, QStringList{QStringLiteral("message")});
    QCOMPARE(fake->messages, QStringList{currentMessage});
}

// Calling showWindow while a check is running returns the same window and sends no second request;
// releasing the held reply gives one result.
void UpdateWindowTest::secondShowBringsSameWindow()
{
    server.hold = true;
    server.response = FeedServer::http(feed(running()));
    updateWindow *first = &updateWindow::showWindow();
    QVERIFY(QTest::qWaitFor([this] { return server.requests == 1; }, EventBound));
    QCOMPARE(&updateWindow::showWindow(), first);
    server.release();
    QVERIFY(QTest::qWaitFor([this] { return !fake->calls.isEmpty(); }, EventBound));
    QCOMPARE(server.requests, 1);
    QCOMPARE(fake->messages, QStringList{currentMessage});
}

// QTEST_MAIN creates the application object that the window and the network classes need.
QTEST_MAIN(UpdateWindowTest)
#include "update_window.moc"
