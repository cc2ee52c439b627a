#pragma once
// A small HTTP server on 127.0.0.1 for the update check: every request gets `response`, written as given,
// and the connection is closed. With `hold` set, requests wait for release().

#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

class FeedServer : public QObject
{
    Q_OBJECT
public:
    FeedServer();

    QUrl url() const;
    // A whole HTTP response carrying `body`.
    static QByteArray http(const QByteArray &body, const QByteArray &status = "200 OK");
    // A port on 127.0.0.1 that nobody listens on.
    static QUrl refusedUrl();

    QByteArray response;
    bool hold = false;
    // After `response`, filler goes on being sent for as long as the client reads it.
    bool endless = false;
    int requests = 0;
    QByteArray lastRequestLine;

    void release(); // answers the held requests
    int openConnections() const;

signals:
    void requestReceived();

private:
    void accept();
    void answer(QTcpSocket *socket);

    QTcpServer server;
    QList<QPointer<QTcpSocket>> connections;
    QList<QPointer<QTcpSocket>> held;
};
