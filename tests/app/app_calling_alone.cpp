// `quillbrook --caller` run as a user runs it, on a private X screen: the Caller alone, without the control
// panel, on the saved game; with --phones the players' phones on and each join address printed, the page answered
// on 127.0.0.1 at the address printed; a port taken and a game never saved refused with a message and an exit
// status.

#include "XServer.h"

#include "game/GameLibrary.h"
#include "support/Patience.h"
#include "support/ProgramRun.h"
#include "support/TestEnvironment.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

namespace {

// The saved game every run here opens; init records it as printed, and the third row of the first
// test names it as "abc-234", which the program is expected to find.
const QString Code = QStringLiteral("ABC234");

// A port nobody listens on now.
quint16 freePort()
{
    // Listening on port 0 lets the system pick a port no one holds; the probe stops listening when
    // it goes out of scope, so the port is free again on return.
    QTcpServer probe;
    // Zero when no local port could be had, which the data function checks for.
    return probe.listen(QHostAddress::LocalHost) ? probe.serverPort() : 0;
}

// The status line the program answers `address` (on 127.0.0.1) with.
QByteArray statusLine(const QUrl &address)
{
    // One request on a fresh connection; an empty result means no connection within EventBound.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(address.port()));
    if (!socket.waitForConnected(EventBound))
        return {};
    // Only the query of the join address is sent, on the root path, with a Host header naming the
    // same port.
    socket.write("GET /?" + address.query().toLatin1()
                 + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(address.port()) + "\r\n\r\n");
    // Waits until a whole first line has come, or until a wait of EventBound brings nothing more.
    while (!socket.canReadLine() && socket.waitForReadyRead(EventBound)) {
    }
    return socket.readLine().trimmed();
}

} // namespace

// Each test starts the built program as a separate process on the private screen and reads only
// what it prints and shows.
class AppCallingAloneTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensTheCallerAndPrintsWhereToJoin_data();
    void opensTheCallerAndPrintsWhereToJoin();
    void refusals_data();
    void refusals();

private:
    // Created in init in this order and reset in cleanup in the reverse order, so the program
    // never outlives its screen or its folders.
    std::unique_ptr<XServer> screen;
    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<QProcess> program;
};

void AppCallingAloneTest::init()
{
    // Without Xvfb every test is skipped rather than failed.
    screen = std::make_unique<XServer>();
    if (!screen->isRunning())
        QSKIP("Xvfb is not available");
    environment = std::make_unique<TestEnvironment>(); // the program inherits its folders
    QString error;
    QVERIFY2(recordPrintedSheets({Code, GameSetup(), 1, 5}, QDateTime::currentDateTime(), &error), qPrintable(error));
}

// A program still running is killed first, so it does not hold the X screen or the folders that
// are reset next.
void AppCallingAloneTest::cleanup()
{
    if (program && program->state() != QProcess::NotRunning) {
        program->kill();
        program->waitForFinished(ProcessBound);
    }
    program.reset();
    environment.reset();
    screen.reset();
}

void AppCallingAloneTest::opensTheCallerAndPrintsWhereToJoin_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("phones");
    // The port is chosen when the rows are made, so the third row can carry it as the argument
    // after --phones, at index 2.
    const quint16 port = freePort();
    QVERIFY(port != 0);
    QTest::newRow("the Caller alone") << QStringList{"--caller"} << false;
    QTest::newRow("phones on the settings' port") << QStringList{"--caller", "--phones"} << true;
    QTest::newRow("phones on a port, the game named")
        << QStringList{"--caller", "--phones", QString::number(port), "--game", "abc-234"} << true;
}

// The program is started with the screen's environment, so its windows open on the private screen.
void AppCallingAloneTest::opensTheCallerAndPrintsWhereToJoin()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, phones);
    program = std::make_unique<QProcess>();
    program->setProcessEnvironment(screen->environment());
    program->start(qEnvironmentVariable("QUILLBROOK_BINARY"), arguments);
    QVERIFY(program->waitForStarted(ProcessBound));
    const QString caller = screen->waitForWindowTitled(QStringLiteral("Caller"));
    QVERIFY(!caller.isEmpty());
    // Every window of the program's class must have a title other than "Quillbrook", which is the
    // control panel's title.
    for (const QString &window : screen->waitForWindows(QStringLiteral("quillbrook"), 1))
        QVERIFY(screen->title(window) != u"Quillbrook"); // no control panel

    QString out;
    if (phones) {
        const QRegularExpression loopback(
            QStringLiteral("^Players join at (http://127\\.0\\.0\\.1:(\\d+)/\\?key=\\w+)$"),
            QRegularExpression::MultilineOption);
        // Each poll appends what has come since the last one, so out keeps the whole output; the
        // loopback join line may follow others.
        QTRY_VERIFY_WITH_TIMEOUT((out += QString::fromLocal8Bit(program->readAllStandardOutput())).contains(loopback),
                                 ProcessBound);
        // Every line printed so far must be a join line: nothing else is written to standard
        // output.
        for (const QString &line : out.split(u'\n', Qt::SkipEmptyParts))
            QVERIFY2(line.startsWith(QLatin1String("Players join at http://")), qPrintable(line));
        const QRegularExpressionMatch match = loopback.match(out);
        const int port = match.captured(2).toInt();
        // With a port named, the program must listen on exactly that one; otherwise on the
        // settings' port, at least 8775.
        if (arguments.contains(QLatin1String("--game")))
            QCOMPARE(port, arguments[2].toInt());
        else
            QVERIFY(port >= 8775);
        // The page at the printed address must answer 200, so the key in the address is accepted.
        QCOMPARE(statusLine(QUrl(match.captured(1))), QByteArray("HTTP/1.1 200 OK"));
        QVERIFY(!screen->waitForWindowTitled(QStringLiteral("Players' Phones")).isEmpty());
    }
    // terminate sends SIGTERM; the program must still end normally with status 0.
    program->terminate();
    QVERIFY(program->waitForFinished(ProcessBound));
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
    out += QString::fromLocal8Bit(program->readAllStandardOutput());
    // Without --phones nothing at all may be printed, even after exit.
    if (!phones)
        QCOMPARE(out, QString());
}

void AppCallingAloneTest::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // PORT is replaced in the test, once the holder has a port; the message ends at the colon
    // because the system's reason follows.
    QTest::newRow("a port taken") << QStringList{"--caller", "--phones", "PORT"} << 1
                                  << "quillbrook: The players' phones could not be turned on at port PORT: ";
    QTest::newRow("a game never saved") << QStringList{"--caller", "--game", "ZZZ234"} << 2
                                        << "quillbrook: there is no saved game ZZZ234";
}

void AppCallingAloneTest::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // Listening on every address makes the program's own listen fail whichever address it uses;
    // the second row does not need it.
    QTcpServer holder; // on every address, as the room server would listen
    QVERIFY(holder.listen(QHostAddress::Any));
    const QString port = QString::number(holder.serverPort());
    // For example, with the holder on 40123, the arguments become --caller --phones 40123.
    arguments.replaceInStrings(QStringLiteral("PORT"), port);
    const ProgramRun run = runProgram(arguments, screen->environment());
    QCOMPARE(run.exitCode, exitCode);
    // Its own last word, after whatever the libraries it loaded had to say.
    const QStringList lines = programLines(run.err);
    QVERIFY2(!lines.isEmpty() && lines.last().startsWith(QString(message).replace(QStringLiteral("PORT"), port)),
             qPrintable(run.err));
    QCOMPARE(run.out, QString());
}

// The test needs no widgets of its own, only a Qt event loop for the sockets and processes.
QTEST_GUILESS_MAIN(AppCallingAloneTest)
#include "app_calling_alone.moc"
