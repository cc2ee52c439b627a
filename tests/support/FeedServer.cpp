#include "FeedServer.h"

#include <QTcpSocket>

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
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n\r\n" + body;
}

QUrl FeedServer::refusedUrl()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/Updates/quillbrook.xml").arg(port));
}

void FeedServer::release()
{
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
    while (QTcpSocket *socket = server.nextPendingConnection()) {
        connections << socket;
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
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
    socket->write(response);
    if (!endless) {
        socket->disconnectFromHost();
        return;
    }
    const QByteArray filler(16 * 1024, 'x');
    socket->write(filler);
    connect(socket, &QTcpSocket::bytesWritten, socket, [socket, filler] {
        if (socket->bytesToWrite() < filler.size())
            socket->write(filler);
    });
}
