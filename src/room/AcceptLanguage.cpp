/*
 * Splits the field at commas and reads at most maxRanges pieces, each into a lowercased range that
 * wellFormed accepts and a weight in thousandths that weight parses. ranges drops pieces that fail
 * or weigh zero and orders the rest by weight. best hands matchingLanguage the ranges that come
 * before "*"; tag turns an underscore name into a hyphenated one.
 */
#include "room/AcceptLanguage.h"

#include "language/Languages.h"

#include <algorithm>
#include <optional>

namespace {

bool isAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "*", or subtags of one to eight letters (digits too after the first) joined by '-'.
bool wellFormed(QByteArrayView range)
{
    if (range == "*")
        return true;
    // The length bound comes first, so no range costs more than maxRangeLength steps; "*" is
    // checked before it because it is only one byte.
    if (range.isEmpty() || range.size() > AcceptLanguage::maxRangeLength)
        return false;
    qsizetype subtagLength = 0;
    bool first = true;
    for (const char c : range) {
        if (c == '-') {
            if (subtagLength == 0)
                return false;
            subtagLength = 0;
            first = false;
        } else if (isAlpha(c) || (!first && isDigit(c))) {
            if (++subtagLength > 8)
                return false;
        } else {
            return false;
        }
    }
    // A trailing '-' leaves an empty last subtag, so "en-" fails here, just as "-en" and "en--gb"
    // fail at the '-' check.
    return subtagLength > 0;
}

// A weight in thousandths: "0", "0.5", "1", "1.000"; nothing when it is none.
std::optional<int> weight(QByteArrayView value)
{
    // At most five bytes allows at most three decimals. The first byte must be '0' or '1', so
    // "1.5" reads as 1500 and fails at the cap below.
    if (value.isEmpty() || (value[0] != '0' && value[0] != '1') || value.size() > 5)
        return std::nullopt;
    if (value.size() > 1 && value[1] != '.')
        return std::nullopt;
    int thousandths = (value[0] - '0') * 1000;
    int scale = 100;
    // "0.5" gives 0 + 5 × 100 = 500. For "1" or "1.", the slice is empty and the weight is 1000.
    for (const char c : value.sliced(std::min<qsizetype>(2, value.size()))) {
        if (!isDigit(c))
            return std::nullopt;
        thousandths += (c - '0') * scale;
        scale /= 10;
    }
    if (thousandths > 1000)
        return std::nullopt;
    return thousandths;
}

// The range of one comma-separated piece and its weight; nothing when the piece is not well formed.
std::optional<std::pair<QByteArray, int>> readPiece(QByteArrayView piece)
{
    const qsizetype semicolon = piece.indexOf(';');
    const QByteArrayView range = (semicolon < 0 ? piece : piece.first(semicolon)).trimmed();
    if (!wellFormed(range))
        return std::nullopt;
    int thousandths = 1000;
    if (semicolon >= 0) {
        const QByteArrayView parameter = piece.sliced(semicolon + 1).trimmed();
        if (parameter.size() < 2 || (parameter[0] != 'q' && parameter[0] != 'Q') || parameter[1] != '=')
            return std::nullopt;
        const std::optional<int> given = weight(parameter.sliced(2));
        if (!given)
            return std::nullopt;
        thousandths = *given;
    }
    return std::pair{range.toByteArray().toLower(), thousandths};
}

} // namespace

namespace AcceptLanguage {

QList<QByteArray> ranges(QByteArrayView field)
{
    QList<std::pair<QByteArray, int>> read;
    qsizetype start = 0;
    // `<=` reads the empty piece after a trailing comma, which wellFormed rejects. Malformed
    // pieces still count toward maxRanges.
    for (int piece = 0; piece < maxRanges && start <= field.size(); ++piece) {
        const qsizetype comma = field.indexOf(',', start);
        const qsizetype end = comma < 0 ? field.size() : comma;
        if (const auto range = readPiece(field.sliced(start, end - start)); range && range->second > 0)
            read.append(*range);
        start = end + 1;
    }
    // Stable, so equal weights keep the order they were sent in: "da, en-gb;q=0.8, en;q=0.8" gives
    // da, en-gb, en.
    std::stable_sort(read.begin(), read.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    QList<QByteArray> result;
    for (const auto &[range, thousandths] : read)
        result.append(range);
    return result;
}

QString best(QByteArrayView field, const QStringList &available)
{
    QStringList wanted;
    for (const QByteArray &range : ranges(field)) {
        if (range == "*")
            break; // any language will do
        wanted << QString::fromLatin1(range);
    }
    return matchingLanguage(wanted, available);
}

QByteArray tag(const QString &language)
{
    return language.toLatin1().replace('_', '-');
}

} // namespace AcceptLanguage
