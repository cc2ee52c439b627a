#pragma once
// The room server's front door: one port on which phones get the players' page and open their live
// connection. It answers GET for the page's own files and hands a WebSocket upgrade on the socket path to
// Qt's WebSocket server; everything else is refused, and every limit on what a visitor may cost is kept here,
// before a byte reaches the game.

#include "room/PageFiles.h"
#include "room/PageLanguages.h"
#include "room/PingWatch.h"

#include <QByteArrayView>
#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QWebSocketServer>

#include <chrono>
#include <functional>

class QTcpSocket;
class QWebSocket;
struct RequestHead;

// What one visitor, and all of them, may cost. A load test from 127.0.0.1 raises the connections per address.
struct DoorLimits {
    int perAddress = 8; // connections open from one address, live ones included; more are cut at once
    int total = 2000;   // connections open in all; more wait in the system's queue until one closes
    std::chrono::milliseconds headTime{10000};  // for a request's line and header fields to arrive in full
    std::chrono::milliseconds lingerTime{2000}; // for a visitor to take its answer before it is cut
    std::chrono::milliseconds pingInterval{15000};
    quint64 maxMessage = 4 * 1024; // the longest message (and frame) taken from a live connection
};

class FrontDoor : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 defaultPort = 8775;
    static constexpr int portTries = 20;
    static constexpr QByteArrayView socketPath = "/socket";

    explicit FrontDoor(QObject *parent = nullptr);
    ~FrontDoor() override;

    // The limits for connections accepted from now on; the ping interval changes at once.
    void setLimits(const DoorLimits &limits);
    const DoorLimits &limits() const { return doorLimits; }

    // Answers GET for a path that is none of the page's own files (percent-decoded, and its query as sent): the
    // file, or nothing for 404. The room server's pictures come so.
    using OtherFiles = std::function<std::optional<PageFile>(const QByteArray &path, const QByteArray &query)>;
    void setOtherFiles(OtherFiles answer) { otherFiles = std::move(answer); }
    // The languages the page is shown in; English alone until they are set.
    void setLanguages(const PageLanguageSetup &setup) { languages = PageLanguages(setup); }

    // Listens on `address` and `port` alone; false when it is taken.
    bool openOn(const QHostAddress &address, quint16 port);
    // Listens on `address` and the first free port of `tries` from `first` on.
    bool openFrom(const QHostAddress &address, quint16 first = defaultPort, int tries = portTries);
    bool isOpen() const { return server.isListening(); }
    quint16 port() const { return server.serverPort(); }
    QString errorString() const { return server.errorString(); }
    // Stops listening; the connections open stay.
    void close();

    int openConnections() const { return static_cast<int>(visitors.size()); }

signals:
    // A phone's live connection, opened through the door. The door pings it and deletes it (later) once it
    // is disconnected: hold it in a QPointer or follow its disconnected().
    void webSocketOpened(QWebSocket *socket);

private:
    void admit();
    void readHead(QTcpSocket *socket);
    void answerHead(QTcpSocket *socket, const RequestHead &head);
    void answer(QTcpSocket *socket, int status, QByteArrayView host = {});
    void handOver(QTcpSocket *socket);
    void takeWebSockets();
    void leave(QObject *socket);

    DoorLimits doorLimits;
    OtherFiles otherFiles;
    PageLanguages languages;
    QTcpServer server;
    QWebSocketServer webSockets;
    PingWatch pings;
    struct Visit {
        QHostAddress from;
        qsizetype scanned = 0; // bytes of the head already looked at for a line's end
    };
    QHash<QObject *, Visit> visitors; // every connection open, by its socket
    QHash<QHostAddress, int> perAddress;
    QList<QPointer<QTcpSocket>> handedOver; // to Qt's WebSocket server, their handshake under way
};
