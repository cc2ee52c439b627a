// A phone's Accept-Language field, read as the front door reads it to choose the page's language. Whatever
// comes, the reading stays within its bounds and the choice is one of the languages offered; a broken promise
// aborts, for libFuzzer to keep the input.

#include "room/AcceptLanguage.h"

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool promise)
{
    if (!promise)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView field(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QByteArray> ranges = AcceptLanguage::ranges(field);
    require(ranges.size() <= AcceptLanguage::maxRanges);
    for (const QByteArray &range : ranges) {
        require(!range.isEmpty() && range.size() <= AcceptLanguage::maxRangeLength);
        require(range == range.toLower());
    }
    const QStringList offered{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("pt_BR")};
    const QString best = AcceptLanguage::best(field, offered);
    require(best.isEmpty() || offered.contains(best));
    return 0;
}
