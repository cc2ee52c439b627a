/*
 * A single timer runs rounds over every watched socket. watch() enters a socket with a count of
 * zero and starts the timer, and a pong resets that count. Each round pings the other sockets and
 * aborts any that have reached missedPings. The timer stops once no socket is left.
 */
#include "room/PingWatch.h"

#include <QPointer>
#include <QWebSocket>

PingWatch::PingWatch(QObject *parent) : QObject(parent)
{
    timer.setInterval(std::chrono::seconds(15));
    connect(&timer, &QTimer::timeout, this, &PingWatch::round);
}

void PingWatch::setInterval(std::chrono::milliseconds interval)
{
    timer.setInterval(interval);
}

void PingWatch::watch(QWebSocket *socket)
{
    unanswered.insert(socket, 0);
    connect(socket, &QWebSocket::pong, this, [this, socket] {
        if (const auto it = unanswered.find(socket); it != unanswered.end())
            it.value() = 0;
    });
    connect(socket, &QObject::destroyed, this, [this, socket] { unanswered.remove(socket); });
    if (!timer.isActive())
        timer.start();
}

void PingWatch::round()
{
    // Cutting a socket may delete it, which changes the table: cut only once the round is over.
    QList<QPointer<QWebSocket>> gone;
    for (auto it = unanswered.begin(); it != unanswered.end(); ++it) {
        // With missedPings at 2, a silent socket is pinged in rounds one and two, reaching 2, and
        // is cut in round three.
        if (it.value() >= missedPings) {
            gone.append(it.key());
            continue;
        }
        ++it.value();
        it.key()->ping();
    }
    for (const QPointer<QWebSocket> &socket : gone)
        if (socket)
            socket->abort();
    if (unanswered.isEmpty())
        timer.stop();
}
