#pragma once
// Finds the live connections whose phone is gone without a word (its battery out, the hall's Wi-Fi left):
// each is pinged now and then, and one that has not answered for a few rounds is cut, so its place and its
// socket are freed.

#include <QHash>
#include <QObject>
#include <QTimer>

#include <chrono>

class QWebSocket;

class PingWatch : public QObject
{
    Q_OBJECT
public:
    // A socket is cut when it has left this many pings in a row unanswered.
    static constexpr int missedPings = 2;

    explicit PingWatch(QObject *parent = nullptr);
    void setInterval(std::chrono::milliseconds interval);
    // Pings `socket` from the next round on, as long as it lives.
    void watch(QWebSocket *socket);

private:
    void round();

    QTimer timer;
    QHash<QWebSocket *, int> unanswered; // the pings each socket has left unanswered since it last answered
};
