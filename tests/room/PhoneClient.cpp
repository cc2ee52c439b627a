#include "PhoneClient.h"

#include "support/Patience.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

// The first constructor argument is the origin the socket sends to the server.
PhoneClient::PhoneClient(quint16 port) : socket(QStringLiteral("http://127.0.0.1:%1").arg(port))
{
    QObject::connect(&socket, &QWebSocket::textMessageReceived,
                     [this](const QString &text) { messages << QJsonDocument::fromJson(text.toUtf8()).object(); });
    QObject::connect(&socket, &QWebSocket::disconnected, [this] { closed = true; });
    QSignalSpy opened(&socket, &QWebSocket::connected);
    socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/socket").arg(port)));
    // Blocks for up to EventBound while the connection opens.
    opened.wait(EventBound);
}

void PhoneClient::send(const QJsonObject &message)
{
    socket.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

QJsonObject PhoneClient::join(const QString &key, const QString &token, qint64 seen)
{
    QJsonObject message{{QStringLiteral("type"), QStringLiteral("join")}, {QStringLiteral("key"), key}};
    if (!token.isEmpty())
        message.insert(QStringLiteral("token"), token);
    if (seen >= 0)
        message.insert(QStringLiteral("seen"), seen);
    send(message);
    // Only answers that arrive after the messages already consumed are looked at.
    const qsizetype from = taken;
    const auto answered = [&] {
        for (qsizetype i = from; i < messages.size(); ++i) {
            const QString type = messages[i].value(QStringLiteral("type")).toString();
            if (type == u"welcome" || type == u"refused")
                return true;
        }
        return false;
    };
    if (!QTest::qWaitFor(answered, EventBound))
        return {};
    for (qsizetype i = from; i < messages.size(); ++i) {
        const QString type = messages[i].value(QStringLiteral("type")).toString();
        if (type == u"welcome" || type == u"refused") {
            // taken moves past the answer, so any other messages before it are skipped by later
            // calls to next.
            taken = i + 1;
            return messages[i];
        }
    }
    return {};
}

QJsonObject PhoneClient::next(const QString &type)
{
    qsizetype found = -1;
    const auto arrived = [&] {
        for (qsizetype i = taken; i < messages.size(); ++i)
            if (messages[i].value(QStringLiteral("type")).toString() == type) {
                found = i;
                return true;
            }
        return false;
    };
    if (!QTest::qWaitFor(arrived, EventBound))
        return {};
    // found was set inside the predicate when a match was seen, and the message after it becomes
    // the next place to search.
    taken = found + 1;
    return messages[found];
}

QStringList PhoneClient::typesUntaken() const
{
    QStringList types;
    for (const QJsonObject &message : untaken())
        types << message.value(QStringLiteral("type")).toString();
    return types;
}
