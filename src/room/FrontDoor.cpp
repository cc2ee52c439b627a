#include "room/FrontDoor.h"

#include "room/AcceptLanguage.h"
#include "room/HostField.h"
#include "room/OpenFilesLimit.h"
#include "room/RequestHead.h"

#include <QNetworkInterface>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

#include <sys/socket.h>

namespace {

// Many phones join at once when the code goes up on the screen: the system queues that many connections.
constexpr int listenQueue = 1024;

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 421:
        return "Misdirected Request";
    case 431:
        return "Request Header Fields Too Large";
    }
    return "Error";
}

// No script but the page's own file, nothing fetched from anywhere else, the live connection to this host
// alone, and the page never inside another site's frame.
QByteArray securityPolicy(QByteArrayView host)
{
    QByteArray connect = "'self'";
    if (!host.isEmpty())
        connect += " ws://" + host.toByteArray();
    return "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' data:; connect-src " + connect
        + "; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
}

// `language` ("de", "pt-BR") for a file made in the language the visitor asked for, empty for the others.
QByteArray response(int status, const QByteArray &type, const QByteArray &body, QByteArrayView host,
                    const QByteArray &language = {})
{
    QByteArray text = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonOf(status) + "\r\n";
    text += "Content-Type: " + type + "\r\n";
    text += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    text += "Content-Security-Policy: " + securityPolicy(host) + "\r\n";
    text += "X-Content-Type-Options: nosniff\r\n";
    text += "Referrer-Policy: no-referrer\r\n";
    // The page changes with the program, and the state it shows comes over the live connection only.
    text += "Cache-Control: no-store\r\n";
    if (!language.isEmpty())
        text += "Content-Language: " + language + "\r\nVary: Accept-Language\r\n";
    if (status == 405)
        text += "Allow: GET\r\n";
    text += "Connection: close\r\n\r\n";
    return text + body;
}

// One address per visitor whether it came over IPv4 or as an IPv4 address mapped into IPv6.
QHostAddress visitorAddress(const QHostAddress &address)
{
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(ipv4) : address;
}

} // namespace

FrontDoor::FrontDoor(QObject *parent)
    : QObject(parent), webSockets(QStringLiteral("Quillbrook"), QWebSocketServer::NonSecureMode)
{
    server.setListenBacklogSize(listenQueue);
    connect(&server, &QTcpServer::newConnection, this, &FrontDoor::admit);
    connect(&webSockets, &QWebSocketServer::newConnection, this, &FrontDoor::takeWebSockets);
    pings.setInterval(doorLimits.pingInterval);
}

FrontDoor::~FrontDoor()
{
    // Every connection goes while the tables that count them stand, and none comes in meanwhile.
    server.close();
    qDeleteAll(findChildren<QWebSocket *>(Qt::FindDirectChildrenOnly));
    qDeleteAll(server.findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly));
}

void FrontDoor::setLimits(const DoorLimits &limits)
{
    doorLimits = limits;
    pings.setInterval(limits.pingInterval);
}

bool FrontDoor::openOn(const QHostAddress &address, quint16 port)
{
    raiseOpenFilesLimit();
    return server.listen(address, port);
}

bool FrontDoor::openFrom(const QHostAddress &address, quint16 first, int tries)
{
    raiseOpenFilesLimit();
    for (int i = 0; i < tries && first + i <= 65535; ++i) {
        if (server.listen(address, static_cast<quint16>(first + i)))
            return true;
        if (server.serverError() != QAbstractSocket::AddressInUseError)
            return false;
    }
    return false;
}

void FrontDoor::close()
{
    server.close();
}

void FrontDoor::admit()
{
    while (server.hasPendingConnections()) {
        if (visitors.size() >= doorLimits.total) {
            // The rest wait in the system's queue; leave() takes them in as places free up.
            server.pauseAccepting();
            return;
        }
        QTcpSocket *socket = server.nextPendingConnection();
        const QHostAddress from = visitorAddress(socket->peerAddress());
        if (perAddress.value(from) >= doorLimits.perAddress) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        visitors.insert(socket, Visit{from});
        ++perAddress[from];
        // Counted out when the socket goes, told by a child of its own: a WebSocket that takes the socket over
        // disconnects every signal of the socket when it closes.
        connect(new QObject(socket), &QObject::destroyed, this, [this, socket] { leave(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);

        // The head must come whole, soon and short: the buffer holds one byte more than a head may have.
        socket->setReadBufferSize(RequestHead::maxLength + 1);
        auto *deadline = new QTimer(socket);
        deadline->setObjectName(QStringLiteral("headDeadline"));
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, socket, &QTcpSocket::abort);
        deadline->start(doorLimits.headTime);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readHead(socket); });
        if (socket->bytesAvailable() > 0)
            readHead(socket);
    }
}

void FrontDoor::readHead(QTcpSocket *socket)
{
    // Only peeked at: a WebSocket upgrade goes to Qt's server with its head still unread.
    const QByteArray bytes = socket->peek(socket->bytesAvailable());
    Visit &visit = visitors[socket];
    // The head is read again from its start only when a line has ended since, so a sender that trickles it a
    // byte at a time costs no more than one that sends it whole.
    const bool lineEnded = bytes.indexOf('\n', visit.scanned) >= 0;
    visit.scanned = bytes.size();
    if (!lineEnded && bytes.size() <= RequestHead::maxLength)
        return;
    const RequestHead head = readRequestHead(bytes);
    if (head.state == RequestHead::State::Incomplete)
        return;
    delete socket->findChild<QTimer *>(QStringLiteral("headDeadline"));
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    if (head.state == RequestHead::State::Refused)
        answer(socket, head.status);
    else
        answerHead(socket, head);
}

void FrontDoor::answerHead(QTcpSocket *socket, const RequestHead &head)
{
    if (head.count("host") != 1)
        return answer(socket, 400);
    const QByteArray hostValue = head.field("host");
    const std::optional<HostField> host = readHostField(hostValue);
    if (!host)
        return answer(socket, 400);
    if (host->port != server.serverPort() || !namesThisMachine(host->host, QNetworkInterface::allAddresses()))
        return answer(socket, 421);
    if (head.lists("upgrade", "websocket")) {
        if (head.path != socketPath)
            return answer(socket, 404, hostValue);
        // A page of another site may open a WebSocket to any address; the browser tells where it came from.
        const QByteArray ownOrigin = "http://" + hostValue.toLower();
        if (head.count("origin") != 1 || head.field("origin").toLower() != ownOrigin)
            return answer(socket, 403, hostValue);
        return handOver(socket);
    }
    const QString language = languages.choose(head.field("accept-language"));
    std::optional<PageFile> file = languages.file(head.path, language);
    const QByteArray madeIn = file ? AcceptLanguage::tag(language) : QByteArray();
    if (!file)
        file = pageFile(head.path);
    if (!file && otherFiles)
        file = otherFiles(head.path, head.query);
    if (!file)
        return answer(socket, 404, hostValue);
    socket->write(response(200, file->type, file->body, hostValue, madeIn));
    answer(socket, 200, hostValue);
}

// Sends the answer (a 200 has been written already) and closes the connection gracefully: the visitor's
// side is told the answer is all, and what it still sends is read and dropped until it hangs up or its time
// is out, so that the answer is not lost to a reset when it sent more than was read (a long head, a body).
void FrontDoor::answer(QTcpSocket *socket, int status, QByteArrayView host)
{
    if (status != 200)
        socket->write(response(status, "text/plain; charset=utf-8", reasonOf(status) + '\n', host));
    const auto endOfAnswer = [socket] {
        if (socket->bytesToWrite() == 0 && socket->state() == QAbstractSocket::ConnectedState)
            ::shutdown(static_cast<int>(socket->socketDescriptor()), SHUT_WR);
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, endOfAnswer);
    connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->skip(socket->bytesAvailable()); });
    socket->skip(socket->bytesAvailable());
    QTimer::singleShot(doorLimits.lingerTime, socket, &QTcpSocket::abort);
    socket->flush();
    endOfAnswer();
}

void FrontDoor::handOver(QTcpSocket *socket)
{
    socket->setReadBufferSize(0);
    handedOver.append(socket);
    webSockets.handleConnection(socket);
}

void FrontDoor::takeWebSockets()
{
    while (QWebSocket *socket = webSockets.nextPendingConnection()) {
        socket->setParent(this);
        // The socket under it goes with it: nothing else deletes a socket a WebSocket has taken over.
        handedOver.removeAll(nullptr);
        const auto under = std::find_if(handedOver.begin(), handedOver.end(), [socket](QTcpSocket *tcp) {
            return tcp->peerPort() == socket->peerPort() && tcp->peerAddress() == socket->peerAddress();
        });
        if (under != handedOver.end()) {
            (*under)->setParent(socket);
            handedOver.erase(under);
        }
        socket->setMaxAllowedIncomingFrameSize(doorLimits.maxMessage);
        socket->setMaxAllowedIncomingMessageSize(doorLimits.maxMessage);
        connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        pings.watch(socket);
        emit webSocketOpened(socket);
    }
}

void FrontDoor::leave(QObject *socket)
{
    const auto visit = visitors.constFind(socket);
    if (visit == visitors.constEnd())
        return;
    if (--perAddress[visit->from] == 0)
        perAddress.remove(visit->from);
    visitors.erase(visit);
    if (server.isListening() && visitors.size() < doorLimits.total) {
        server.resumeAccepting();
        admit();
    }
}
