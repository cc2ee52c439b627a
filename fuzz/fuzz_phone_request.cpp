// A phone's message read as the room server reads it: whatever comes, the reading ends, and a request read is
// within the protocol's bounds; a broken promise aborts, for libFuzzer to keep the input.

#include "room/PhoneRequest.h"
#include "text/QuotedText.h"

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool promise)
{
    if (!promise)
        std::abort();
}

void checkName(const QString &name)
{
    require(name.toUcs4().size() <= PhoneRequest::maxName);
    require(name == name.trimmed());
    for (const char32_t c : name.toUcs4())
        require(!isShownAsEscape(c) && !(c >= 0xD800 && c <= 0xDFFF));
    // Cleaning a clean name changes nothing.
    require(playerName(name) == name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const PhoneRequest request = readPhoneRequest(bytes);
    if (request.type == PhoneRequest::Type::Bad)
        return 0;
    require(bytes.size() <= PhoneRequest::maxLength);
    for (const QString *text : {&request.key, &request.token, &request.card, &request.code})
        require(text->size() <= PhoneRequest::maxText);
    checkName(request.name);
    switch (request.type) {
    case PhoneRequest::Type::Deal:
        require(request.count >= 1 && request.count <= PhoneRequest::maxDealt);
        break;
    case PhoneRequest::Type::Join:
        require(request.seen >= -1);
        break;
    default:
        require(request.count == 0);
        break;
    }
    // Whatever a phone calls itself is cleaned the same way.
    checkName(playerName(QString::fromUtf8(bytes)));
    return 0;
}
