#include "room/RequestHead.h"

#include <algorithm>

namespace {

// A character of a token (a method, a field's name): letters, digits and !#$%&'*+-.^_`|~.
bool isTokenChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if ((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'))
        return true;
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(QByteArrayView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isTokenChar);
}

// A field's value may hold tabs, spaces, visible characters and bytes above 127; no other control character.
bool isFieldValue(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u == '\t' || (u >= ' ' && u != 0x7f);
    });
}

// A request target is visible ASCII alone: no space, control character or byte above 127.
bool isTargetText(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u > ' ' && u < 0x7f;
    });
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

QByteArrayView trimmedSpaces(QByteArrayView text)
{
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    return text;
}

RequestHead refused(int status)
{
    RequestHead head;
    head.state = RequestHead::State::Refused;
    head.status = status;
    return head;
}

// The request line without its CRLF: "GET /path?query HTTP/1.1". 0 when it is one the front door answers.
int readRequestLine(QByteArrayView line, RequestHead &head)
{
    const qsizetype firstSpace = line.indexOf(' ');
    const qsizetype lastSpace = line.lastIndexOf(' ');
    if (firstSpace <= 0 || lastSpace == firstSpace)
        return 400;
    const QByteArrayView method = line.first(firstSpace);
    const QByteArrayView target = line.sliced(firstSpace + 1, lastSpace - firstSpace - 1);
    const QByteArrayView version = line.sliced(lastSpace + 1);
    if (!isToken(method) || target.isEmpty() || !isTargetText(target))
        return 400;
    if (method != "GET")
        return 405;
    if (version != "HTTP/1.1" && version != "HTTP/1.0")
        return 400;
    // Only a path from the root, as a browser sends it; a fragment never comes in a request.
    if (!target.startsWith('/') || target.contains('#'))
        return 400;
    const qsizetype question = target.indexOf('?');
    const QByteArrayView path = question < 0 ? target : target.first(question);
    if (question >= 0)
        head.query = target.sliced(question + 1).toByteArray();
    return percentDecoded(path, head.path) ? 0 : 400;
}

// One header field's line without its CRLF. 0 when it is well formed.
int readField(QByteArrayView line, RequestHead &head)
{
    if (head.fields.size() >= RequestHead::maxFields)
        return 431;
    // A line folded onto the one before is obsolete and refused, as is a space before the colon.
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0 || !isToken(line.first(colon)))
        return 400;
    const QByteArrayView value = trimmedSpaces(line.sliced(colon + 1));
    if (!isFieldValue(value))
        return 400;
    head.fields.append({line.first(colon).toByteArray().toLower(), value.toByteArray()});
    return 0;
}

} // namespace

bool percentDecoded(QByteArrayView encoded, QByteArray &decoded)
{
    decoded.clear();
    decoded.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            decoded.append(encoded[i]);
            continue;
        }
        if (i + 2 >= encoded.size())
            return false;
        const int high = hexValue(encoded[i + 1]);
        const int low = hexValue(encoded[i + 2]);
        if (high < 0 || low < 0)
            return false;
        decoded.append(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return true;
}

RequestHead readRequestHead(QByteArrayView bytes)
{
    RequestHead head;
    qsizetype start = 0;
    bool requestLineRead = false;
    while (true) {
        const qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            return bytes.size() > RequestHead::maxLength ? refused(431) : head;
        if (end + 1 > RequestHead::maxLength)
            return refused(431);
        // Lines end with CRLF; a bare line feed or carriage return is refused rather than guessed at.
        if (end == start || bytes[end - 1] != '\r')
            return refused(400);
        const QByteArrayView line = bytes.sliced(start, end - 1 - start);
        if (line.contains('\r'))
            return refused(400);
        start = end + 1;
        if (!requestLineRead) {
            if (const int status = readRequestLine(line, head))
                return refused(status);
            requestLineRead = true;
            continue;
        }
        if (line.isEmpty()) {
            head.state = RequestHead::State::Complete;
            head.length = start;
            return head;
        }
        if (const int status = readField(line, head))
            return refused(status);
    }
}

int RequestHead::count(QByteArrayView name) const
{
    return static_cast<int>(
        std::count_if(fields.begin(), fields.end(), [name](const auto &field) { return field.first == name; }));
}

QByteArray RequestHead::field(QByteArrayView name) const
{
    for (const auto &[fieldName, value] : fields)
        if (fieldName == name)
            return value;
    return {};
}

bool RequestHead::lists(QByteArrayView name, QByteArrayView token) const
{
    for (const auto &[fieldName, value] : fields) {
        if (fieldName != name)
            continue;
        for (const QByteArrayView item : value.split(','))
            if (trimmedSpaces(item).compare(token, Qt::CaseInsensitive) == 0)
                return true;
    }
    return false;
}
