// The bytes a visitor might send, read as the front door reads them: the request's head, its path decoded,
// its Host field, and the page file it may name. Whatever comes, the reading ends, stays within its bounds and
// agrees with itself; a broken promise aborts, for libFuzzer to keep the input.

#include "room/HostField.h"
#include "room/PageFiles.h"
#include "room/RequestHead.h"

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool promise)
{
    if (!promise)
        std::abort();
}

void checkComplete(QByteArrayView bytes, const RequestHead &head)
{
    require(head.status == 0);
    require(head.length > 0 && head.length <= RequestHead::maxLength && head.length <= bytes.size());
    require(bytes.first(head.length).endsWith("\r\n\r\n"));
    require(head.fields.size() <= RequestHead::maxFields);
    require(head.path.startsWith('/'));
    // What follows the head never changes it.
    const RequestHead alone = readRequestHead(bytes.first(head.length));
    require(alone.state == RequestHead::State::Complete && alone.length == head.length && alone.path == head.path
            && alone.fields == head.fields);
    if (const std::optional<HostField> host = readHostField(head.field("host"))) {
        require(!host->host.isEmpty());
        require(host->port == -1 || (host->port >= 1 && host->port <= 65535));
        namesThisMachine(host->host,
                         {QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::LocalHostIPv6)});
    }
    head.lists("upgrade", "websocket");
    // Only the page's own names are served, each spelled one way once decoded.
    if (pageFile(head.path))
        require(head.path == "/" || head.path == "/index.html" || head.path == "/phone.js"
                || head.path == "/phone.css");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const RequestHead head = readRequestHead(bytes);
    switch (head.state) {
    case RequestHead::State::Incomplete:
        require(bytes.size() <= RequestHead::maxLength && head.status == 0);
        break;
    case RequestHead::State::Refused:
        require(head.status == 400 || head.status == 405 || head.status == 431);
        break;
    case RequestHead::State::Complete:
        checkComplete(bytes, head);
        break;
    }
    QByteArray decoded;
    if (percentDecoded(bytes, decoded))
        require(decoded.size() <= bytes.size());
    return 0;
}
