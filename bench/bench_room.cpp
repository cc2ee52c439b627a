// The room server under a hall of phones: `bench_room PHONES CALLS` starts the server in a process of its own
// (this program again, with `serve`), joins PHONES phones to it from this process as QWebSocket clients on
// 127.0.0.1, each taking six printed cards, and makes CALLS calls one after another. It prints one line: the
// time from each call until the last phone has it (median and 99th percentile of the calls), the same for every
// single phone's copy, the server's memory per connected phone (its resident size grown by the phones, divided by
// them, and what the second half of the phones cost each) and the processor time of one call's fan-out in the
// server. Bounded: it gives up after ten minutes.

#include "cards/CheckCode.h"
#include "cards/GameCode.h"
#include "game/GameLibrary.h"
#include "play/GamePlay.h"
#include "room/OpenFilesLimit.h"
#include "room/RoomServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QWebSocket>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int CardsEach = 6;
constexpr auto RunBound = std::chrono::minutes(10);

qint64 monotonicNs()
{
    // CLOCK_MONOTONIC: the same clock in both processes.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

qint64 processorUs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (qint64(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000000 + usage.ru_utime.tv_usec
        + usage.ru_stime.tv_usec;
}

qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.sliced(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

CardNumber cardOf(int phone, int nth)
{
    const int index = phone * CardsEach + nth;
    return {index / 4 + 1, index % 4 + 1};
}

// The server's side: a game of as many sheets as the phones need, the room server on 127.0.0.1 with the
// per-address limit raised, answering one command a line on standard input.
int serve(int phones)
{
    Game game = newGame(newGameCode(), GameSetup());
    game.secret = newGameSecret();
    game.recordMade(1, cardOf(phones, 0).sheet, QDateTime::currentDateTimeUtc());
    QDir().mkpath(gamesFolder());
    saveGame(savedGamePath(game.code), game);
    auto play = std::make_shared<GamePlay>([] { return QDateTime::currentDateTimeUtc(); });
    play->play(game);
    RoomServer server(play);
    DoorLimits limits;
    limits.perAddress = phones + 16;
    limits.total = phones + 16;
    limits.pingInterval = std::chrono::minutes(10);
    server.setLimits(limits);
    if (!server.startOn(QHostAddress::LocalHost)) {
        std::fprintf(stderr, "bench_room: cannot listen: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    std::printf("ready %d %s %s\n", server.port(), qPrintable(server.joinKey()), game.secret.toHex().constData());
    std::fflush(stdout);

    qint64 processorAtCall = 0;
    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0)
            return QCoreApplication::quit();
        pending.append(buffer, got);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray command = pending.first(end);
            pending.remove(0, end + 1);
            if (command == "rss") {
                std::printf("rss %lld\n", residentKb());
            } else if (command == "call") {
                processorAtCall = processorUs();
                const qint64 at = monotonicNs();
                play->callNext();
                std::printf("called %lld\n", at);
            } else if (command == "cpu") {
                std::printf("cpu %lld\n", processorUs() - processorAtCall);
            } else {
                QCoreApplication::quit();
            }
            std::fflush(stdout);
        }
    });
    return QCoreApplication::exec();
}

// The phones' side.
class Hall
{
public:
    Hall(int phones, int calls) : phones(phones), calls(calls) { deadline.setRemainingTime(RunBound); }
    int run();

private:
    struct Phone {
        std::unique_ptr<QWebSocket> socket;
        int answers = 0;    // `you` messages: one a card taken
        qint64 heardAt = 0; // when the latest call reached it
    };
    // Processes events until `done`; false (and a message) when the run's time is out.
    template <typename Done>
    bool waitFor(Done done, const char *what);
    // The next line from the server that begins with `word`: its number.
    qint64 ask(const QByteArray &command, const QByteArray &word);
    void joinPhone(int index);

    int phones;
    int calls;
    QDeadlineTimer deadline;
    QProcess server;
    QList<QByteArray> lines;
    quint16 port = 0;
    QString key;
    QByteArray secret;
    std::vector<Phone> hall;
    int ready = 0;
    int heard = 0;
};

template <typename Done>
bool Hall::waitFor(Done done, const char *what)
{
    while (!done()) {
        if (deadline.hasExpired() || server.state() == QProcess::NotRunning) {
            std::fprintf(stderr, "bench_room: gave up waiting for %s\n", what);
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

qint64 Hall::ask(const QByteArray &command, const QByteArray &word)
{
    if (!command.isEmpty())
        server.write(command + '\n');
    qint64 answer = -1;
    waitFor(
        [&] {
            for (qsizetype i = 0; i < lines.size(); ++i)
                if (lines[i].startsWith(word + ' ')) {
                    answer = lines.takeAt(i).sliced(word.size() + 1).toLongLong();
                    return true;
                }
            return false;
        },
        word.constData());
    return answer;
}

void Hall::joinPhone(int index)
{
    Phone &phone = hall[size_t(index)];
    phone.socket = std::make_unique<QWebSocket>(QStringLiteral("http://127.0.0.1:%1").arg(port));
    QWebSocket *socket = phone.socket.get();
    QObject::connect(socket, &QWebSocket::connected, [this, socket] {
        socket->sendTextMessage(QStringLiteral("{\"type\":\"join\",\"key\":\"%1\"}").arg(key));
    });
    QObject::connect(socket, &QWebSocket::textMessageReceived, [this, index, socket](const QString &message) {
        Phone &phone = hall[size_t(index)];
        // Only a few characters looked at: this process is the phones, and should not be what is measured.
        if (message.contains(QLatin1StringView("\"type\":\"call\""))) {
            phone.heardAt = monotonicNs();
            ++heard;
        } else if (message.contains(QLatin1StringView("\"type\":\"welcome\""))) {
            for (int nth = 0; nth < CardsEach; ++nth) {
                const CardNumber card = cardOf(index, nth);
                socket->sendTextMessage(QStringLiteral("{\"type\":\"take\",\"card\":\"%1\",\"code\":\"%2\"}")
                                            .arg(cardNumberText(card), checkCode(secret, card)));
            }
        } else if (message.contains(QLatin1StringView("\"type\":\"you\"")) && ++phone.answers == CardsEach) {
            ++ready;
        } else if (message.contains(QLatin1StringView("\"type\":\"refused\""))) {
            std::fprintf(stderr, "bench_room: refused: %s\n", qPrintable(message));
        }
    });
    socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/socket").arg(port)));
}

int Hall::run()
{
    raiseOpenFilesLimit();
    // The server keeps its game in a folder of its own, never the user's.
    QTemporaryDir folders;
    qputenv("XDG_DATA_HOME", folders.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", folders.filePath(QStringLiteral("config")).toLocal8Bit());
    QObject::connect(&server, &QProcess::readyReadStandardOutput, [this] {
        while (server.canReadLine())
            lines << server.readLine().trimmed();
    });
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QCoreApplication::applicationFilePath(), {QStringLiteral("serve"), QString::number(phones)});
    if (!waitFor([this] { return !lines.isEmpty(); }, "the server"))
        return 1;
    const QList<QByteArray> words = lines.takeFirst().split(' ');
    if (words.size() != 4 || words[0] != "ready")
        return 1;
    port = quint16(words[1].toUInt());
    key = QString::fromLatin1(words[2]);
    secret = QByteArray::fromHex(words[3]);
    const qint64 residentBefore = ask("rss", "rss");

    // In waves, so that the system's queue of connections waiting is never full.
    // The half way mark tells what one more phone costs, without what the first ones set up once.
    hall.resize(size_t(phones));
    constexpr int wave = 50;
    qint64 residentHalf = 0;
    int readyAtHalf = 0;
    for (int first = 0; first < phones; first += wave) {
        for (int index = first; index < std::min(phones, first + wave); ++index)
            joinPhone(index);
        if (!waitFor([&] { return ready >= std::min(phones, first + wave); }, "the phones to join"))
            return 1;
        if (residentHalf == 0 && ready >= phones / 2 && ready < phones) {
            residentHalf = ask("rss", "rss");
            readyAtHalf = ready;
        }
    }
    const qint64 residentAfter = ask("rss", "rss");

    QList<double> lastPhone, eachPhone, processor;
    for (int call = 0; call < calls; ++call) {
        heard = 0;
        const qint64 calledAt = ask("call", "called");
        if (!waitFor([this] { return heard >= phones; }, "every phone to hear a call"))
            return 1;
        qint64 last = 0;
        for (const Phone &phone : hall) {
            eachPhone << double(phone.heardAt - calledAt) / 1e6;
            last = std::max(last, phone.heardAt);
        }
        lastPhone << double(last - calledAt) / 1e6;
        processor << double(ask("cpu", "cpu")) / 1000;
    }
    server.write("quit\n");
    server.waitForFinished(10000);

    const auto percentile = [](QList<double> values, double part) {
        std::sort(values.begin(), values.end());
        return values[qsizetype(part * double(values.size() - 1) + 0.5)];
    };
    std::printf("%d %d %.2f %.2f %.2f %.2f %.1f %.1f %.3f\n", phones, calls, percentile(lastPhone, 0.5),
                percentile(lastPhone, 0.99), percentile(eachPhone, 0.5), percentile(eachPhone, 0.99),
                double(residentAfter - residentBefore) / phones,
                readyAtHalf ? double(residentAfter - residentHalf) / (phones - readyAtHalf) : 0.0,
                percentile(processor, 0.5));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.value(1) == u"serve")
        return serve(arguments.value(2).toInt());
    const int phones = arguments.value(1, QStringLiteral("250")).toInt();
    const int calls = arguments.value(2, QStringLiteral("40")).toInt();
    if (phones < 1 || phones > 2000 || calls < 1 || calls > 75) {
        std::fprintf(stderr, "usage: bench_room [PHONES (1-2000)] [CALLS (1-75)]\n");
        return 2;
    }
    return Hall(phones, calls).run();
}
