#pragma once
// The Host field of a request to the front door, and whether it names this machine: a page that a foreign
// name points at (DNS rebinding) must not be able to talk to the room server as if it were the page's own.

#include <QByteArray>
#include <QByteArrayView>
#include <QHostAddress>
#include <QList>

#include <optional>

struct HostField {
    QByteArray host; // in lower case, an IPv6 address without its brackets
    int port = -1;   // -1 when the field names none
};

// "192.168.1.20:8775", "[fe80::1]:8775", "localhost:8775" read; nothing when the value is not a host with an
// optional port.
std::optional<HostField> readHostField(QByteArrayView value);

// Whether `host` (from readHostField) is "localhost" or one of `addresses` written as an address.
bool namesThisMachine(const QByteArray &host, const QList<QHostAddress> &addresses);
