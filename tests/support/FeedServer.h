#pragma once
// A small HTTP server on 127.0.0.1 for the update check: every request gets `response`, written as given,
// and the connection is closed. With `hold` set, requests wait for release().

#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>

#include <chrono>
#include <thread>
#include <vector>

class QTcpSocket;

class FeedServer : public QObject
{
    Q_OBJECT
public:
    FeedServer();

    QUrl url() const;
    // A whole HTTP response carrying `body`.
    static QByteArray http(const QByteArray &body, const QByteArray &status = "200 OK");
    // One chunk of a body sent with "Transfer-Encoding: chunked".
    static QByteArray chunk(const QByteArray &data);
    // A port on 127.0.0.1 that nobody listens on.
    static QUrl refusedUrl();

    QByteArray response;
    bool hold = false;
    // When not empty, sent after `response` again and again, as fast as the client takes it, up to 64 MiB: a
    // client that takes that much never stops by itself, and the server does. A flood is sent from a thread of
    // its own, as a server elsewhere would, without waiting for the client's event loop to catch up.
    QByteArray filler;
    // When set, `response` and then `filler` without end go out a byte at a time, this far apart.
    std::chrono::milliseconds pause{0};
    int requests = 0;
    int hangUps = 0; // floods the client hung up on before the server stopped them
    QByteArray lastRequestLine;

    void release(); // answers the held requests
    int openConnections() const;

signals:
    void requestReceived();

private:
    void accept();
    void answer(QTcpSocket *socket);
    void trickle(QTcpSocket *socket);
    void flood(QTcpSocket *socket);

    QTcpServer server;
    QList<QPointer<QTcpSocket>> connections;
    QList<QPointer<QTcpSocket>> held;
    std::vector<std::jthread> floods; // last, so they are joined before the rest goes
};
