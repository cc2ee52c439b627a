/*
 * Reads a Host field value into a lower-cased host and an optional port, then tells whether that
 * host is "localhost" or a literal address of this machine. readHostField reads a bracketed IPv6
 * form or a name-or-IPv4 form, checks the characters of each, then reads an optional ":port".
 * namesThisMachine parses the host as an address of the protocol its form implies, and compares it
 * with the given addresses with their scope ids removed.
 */
#include "room/HostField.h"

#include <algorithm>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A name or an IPv4 address: letters, digits, dots and hyphens.
bool isNameText(QByteArrayView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) {
        return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '-';
    });
}

// An IPv6 address as written between brackets: hexadecimal digits, colons and the dots of an IPv4 ending.
bool isIPv6Text(QByteArrayView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) {
        return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.';
    });
}

// 1 to 65535 in at most five digits; -1 otherwise.
int portNumber(QByteArrayView text)
{
    // Five digits at most keeps the sum within an int (99999 at most). "65536" passes these
    // checks, sums to 65536 and fails the range; "0" fails it too.
    if (text.isEmpty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), isDigit))
        return -1;
    int port = 0;
    for (const char c : text)
        port = port * 10 + (c - '0');
    return port >= 1 && port <= 65535 ? port : -1;
}

QHostAddress withoutScope(QHostAddress address)
{
    // A host read from a Host field holds no '%', so it never carries a scope. Removing the scope
    // from an own address such as fe80::1%eth0 lets it compare with fe80::1.
    address.setScopeId(QString());
    return address;
}

} // namespace

std::optional<HostField> readHostField(QByteArrayView value)
{
    HostField field;
    QByteArrayView rest;
    if (value.startsWith('[')) {
        // The first ']' ends the address. "[fe80::1]:8775" gives "fe80::1" and ":8775"; "[]" gives
        // an empty inside, which is refused.
        const qsizetype close = value.indexOf(']');
        if (close < 0 || !isIPv6Text(value.sliced(1, close - 1)))
            return std::nullopt;
        field.host = value.sliced(1, close - 1).toByteArray().toLower();
        rest = value.sliced(close + 1);
    } else {
        // The first colon ends the host, so an unbracketed "fe80::1" gives host "fe80" and rest
        // "::1". The second ':' is no digit, so the value is refused.
        const qsizetype colon = value.indexOf(':');
        const QByteArrayView host = colon < 0 ? value : value.first(colon);
        if (!isNameText(host))
            return std::nullopt;
        field.host = host.toByteArray().toLower();
        rest = colon < 0 ? QByteArrayView() : value.sliced(colon);
    }
    // No port written: port stays -1. A bare trailing colon ("localhost:") reaches portNumber("")
    // and is refused.
    if (rest.isEmpty())
        return field;
    if (!rest.startsWith(':'))
        return std::nullopt;
    field.port = portNumber(rest.sliced(1));
    if (field.port < 0)
        return std::nullopt;
    return field;
}

bool namesThisMachine(const QByteArray &host, const QList<QHostAddress> &addresses)
{
    // An exact byte match: readHostField has already lowered the case.
    if (host == "localhost")
        return true;
    // A bracketed host came as IPv6 and holds a colon; a name holds none.
    const QAbstractSocket::NetworkLayerProtocol protocol =
        host.contains(':') ? QAbstractSocket::IPv6Protocol : QAbstractSocket::IPv4Protocol;
    QHostAddress address;
    // The protocol must match the host's form: a text with a colon must parse as IPv6, one without
    // as IPv4. A name that is no address fails setAddress.
    if (!address.setAddress(QString::fromLatin1(host)) || address.protocol() != protocol)
        return false;
    return std::any_of(addresses.begin(), addresses.end(), [&address](const QHostAddress &own) {
        return withoutScope(own).isEqual(address, QHostAddress::ConvertV4MappedToIPv4);
    });
}
