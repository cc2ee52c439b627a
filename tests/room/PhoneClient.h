#pragma once
// A phone as the room server meets it: a QWebSocket on 127.0.0.1 with the page's own Origin, that sends the
// protocol's JSON messages and keeps every message it is sent, in order.

#include <QJsonObject>
#include <QList>
#include <QWebSocket>

class PhoneClient
{
public:
    explicit PhoneClient(quint16 port);
    bool connected() const { return socket.state() == QAbstractSocket::ConnectedState; }
    void send(const QJsonObject &message);
    void sendRaw(const QString &text) { socket.sendTextMessage(text); }
    // Joins with `key` (and `token`, `seen` when given) and returns the welcome, or a refusal.
    QJsonObject join(const QString &key, const QString &token = {}, qint64 seen = -1);
    // The next message of `type` after those already taken, waiting for it; an empty object when none comes.
    // The messages before it are taken with it.
    QJsonObject next(const QString &type);
    // Every message not taken yet.
    QList<QJsonObject> untaken() const { return messages.sliced(taken); }
    QStringList typesUntaken() const;

    QWebSocket socket;
    QList<QJsonObject> messages;
    qsizetype taken = 0;
    bool closed = false;
};
