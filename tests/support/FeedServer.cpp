/*
 * A local HTTP server for update-check tests. accept buffers each connection's request until the
 * blank line that ends its headers, then counts it, keeps its first line, and either parks the
 * socket in `held` until release() or answers at once. answer picks one of three modes: a
 * byte-at-a-time trickle when `pause` is set, a threaded flood when `filler` is non-empty,
 * otherwise `response` in one write and a close. listen is given no port, so url() reads back
 * whichever one was assigned.
 */
#include "FeedServer.h"

#include <QTcpSocket>
#include <QTimer>

#include <unistd.h>

#include <memory>
#include <utility>

FeedServer::FeedServer()
{
    connect(&server, &QTcpServer::newConnection, this, &FeedServer::accept);
    if (!server.listen(QHostAddress::LocalHost))
        qFatal("feed server: cannot listen on 127.0.0.1");
}

QUrl FeedServer::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/Updates/quillbrook.xml").arg(server.serverPort()));
}

QByteArray FeedServer::http(const QByteArray &body, const QByteArray &status)
{
    // Content-Length is the body's size in bytes: a body of "<a/>" gives "Content-Length: 4".
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n\r\n" + body;
}

QByteArray FeedServer::chunk(const QByteArray &data)
{
    // Chunk sizes are written in hex, so 26 bytes of data start with "1a".
    return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
}

QUrl FeedServer::refusedUrl()
{
    // Listening and closing at once yields a port that was just free; with nothing listening there
    // afterwards, a connection to it is refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/Updates/quillbrook.xml").arg(port));
}

void FeedServer::release()
{
    // held is emptied before answering; sockets deleted after their client disconnected read as
    // null through QPointer and are skipped.
    for (const QPointer<QTcpSocket> &socket : std::exchange(held, {}))
        if (socket)
            answer(socket);
}

int FeedServer::openConnections() const
{
    int open = 0;
    for (const QPointer<QTcpSocket> &socket : connections)
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            ++open;
    return open;
}

void FeedServer::accept()
{
    // One newConnection signal can stand for several pending connections, so all of them are
    // taken.
    while (QTcpSocket *socket = server.nextPendingConnection()) {
        connections << socket;
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Shared so the buffer lives as long as the lambda that holds it.
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
            // Checked before appending: only the readyRead that first completes the headers
            // handles the request, and later data on the same socket is ignored.
            const bool complete = request->contains("\r\n\r\n");
            *request += socket->readAll();
            if (complete || !request->contains("\r\n\r\n"))
                return;
            ++requests;
            lastRequestLine = request->left(request->indexOf("\r\n"));
            if (hold)
                held << socket;
            else
                answer(socket);
            emit requestReceived();
        });
    }
}

void FeedServer::answer(QTcpSocket *socket)
{
    // pause takes precedence over filler.
    if (pause > std::chrono::milliseconds::zero()) {
        trickle(socket);
    } else if (!filler.isEmpty()) {
        flood(socket);
    } else {
        socket->write(response);
        socket->disconnectFromHost();
    }
}

void FeedServer::trickle(QTcpSocket *socket)
{
    auto *timer = new QTimer(socket);
    connect(timer, &QTimer::timeout, socket,
            [socket, timer, response = response, filler = filler, next = qsizetype(0)]() mutable {
                if (next < response.size()) {
                    socket->write(response.mid(next, 1));
                } else if (!filler.isEmpty()) {
                    // After the response, filler repeats: with a 10-byte response and filler "ab",
                    // byte 10 is 'a', 11 is 'b', 12 is 'a' again.
                    socket->write(filler.mid((next - response.size()) % filler.size(), 1));
                } else {
                    timer->stop();
                    socket->disconnectFromHost();
                }
                ++next;
            });
    timer->start(pause);
}

void FeedServer::flood(QTcpSocket *socket)
{
    // The flood's own socket carries the connection on; this one lets go of it.
    const int descriptor = ::dup(int(socket->socketDescriptor()));
    if (descriptor < 0)
        qFatal("feed server: cannot hand the connection to the flood");
    // abort closes the Qt socket's own descriptor; the duplicate keeps the connection open for the
    // thread.
    socket->abort();
    floods.emplace_back([this, descriptor, response = response, filler = filler] {
        constexpr qint64 MaxFiller = 64 * 1024 * 1024;
        constexpr qint64 Batch = 1024 * 1024;
        constexpr int StallMs = 60000;
        QTcpSocket out;
        out.setSocketDescriptor(descriptor);
        out.write(response);
        qint64 sent = 0;
        // Up to a Batch is kept queued; sent counts only filler bytes, so the response comes on
        // top of MaxFiller.
        while (sent < MaxFiller) {
            for (; out.bytesToWrite() < Batch && sent < MaxFiller; sent += filler.size())
                out.write(filler);
            // Gives up when StallMs pass with nothing written, such as when the client stops
            // reading.
            if (!out.waitForBytesWritten(StallMs))
                break;
        }
        if (out.state() != QAbstractSocket::ConnectedState) {
            // The flood runs on its own thread, so the count is raised on this object's thread.
            QMetaObject::invokeMethod(this, [this] { ++hangUps; });
            return;
        }
        out.disconnectFromHost();
        if (out.state() != QAbstractSocket::UnconnectedState)
            out.waitForDisconnected(StallMs);
    });
}
