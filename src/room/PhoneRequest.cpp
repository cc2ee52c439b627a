/*
 * Reads one phone message in steps: a length bound, a JSON parse, a top-level object, "type"
 * looked up in a fixed table, then the fields of that type. Any failure returns a default
 * PhoneRequest, whose type is Bad, so a partly filled request never escapes. playerName cleans a
 * name's characters, spaces and length.
 */
#include "room/PhoneRequest.h"

#include "text/QuotedText.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <utility>

namespace {

using Type = PhoneRequest::Type;

// Types match exactly and by case. A missing or non-string "type" reads as the empty string, which
// is Bad.
constexpr std::array<std::pair<const char *, Type>, 6> types{{{"join", Type::Join},
                                                              {"name", Type::Name},
                                                              {"take", Type::Take},
                                                              {"deal", Type::Deal},
                                                              {"drop", Type::Drop},
                                                              {"bingo", Type::Bingo}}};

Type typeNamed(const QString &name)
{
    for (const auto &[text, type] : types)
        if (name == QLatin1StringView(text))
            return type;
    return Type::Bad;
}

// A text field: false when it is there but no string, or longer than any the protocol has.
bool readText(const QJsonObject &object, QLatin1StringView field, bool required, QString *text)
{
    const QJsonValue value = object.value(field);
    // A missing optional field leaves the output as it was (empty for key, token and code).
    if (value.isUndefined())
        return !required;
    if (!value.isString())
        return false;
    *text = value.toString();
    // The limit counts UTF-16 units, so a character beyond the BMP costs two.
    return text->size() <= PhoneRequest::maxText;
}

// A whole number from `lowest` to `highest`.
bool readNumber(const QJsonValue &value, qint64 lowest, qint64 highest, qint64 *number)
{
    if (!value.isDouble())
        return false;
    // JSON numbers arrive as doubles, so "3" as a string is refused. The range test comes before
    // the cast to keep it defined, and NaN fails it. For count, 6.0 reads as 6; 0, 7 and 2.5 are
    // refused.
    const double read = value.toDouble();
    // 2^53: every whole number below it is exact in a double.
    if (!(read >= double(lowest) && read <= double(highest)) || read != double(qint64(read)))
        return false;
    *number = qint64(read);
    return true;
}

bool readFields(const QJsonObject &object, PhoneRequest *request)
{
    switch (request->type) {
    case Type::Bad:
        return false;
    case Type::Join: {
        if (!readText(object, QLatin1StringView("key"), true, &request->key)
            || !readText(object, QLatin1StringView("token"), false, &request->token))
            return false;
        const QJsonValue seen = object.value(QLatin1StringView("seen"));
        // "seen" is optional; when it is absent, seen stays -1.
        return seen.isUndefined() || readNumber(seen, 0, qint64(1) << 53, &request->seen);
    }
    case Type::Name: {
        const QJsonValue name = object.value(QLatin1StringView("name"));
        // The name is required and must be a string; an empty one, or one that cleans to empty, is
        // still accepted.
        if (!name.isString())
            return false;
        request->name = playerName(name.toString());
        return true;
    }
    case Type::Take:
        return readText(object, QLatin1StringView("card"), true, &request->card)
            && readText(object, QLatin1StringView("code"), false, &request->code);
    case Type::Deal: {
        // A missing "count" is undefined, not a double, so deal requires it.
        qint64 count = 0;
        if (!readNumber(object.value(QLatin1StringView("count")), 1, PhoneRequest::maxDealt, &count))
            return false;
        request->count = int(count);
        return true;
    }
    case Type::Drop:
    case Type::Bingo:
        return readText(object, QLatin1StringView("card"), true, &request->card);
    }
    return false;
}

} // namespace

PhoneRequest readPhoneRequest(QByteArrayView message)
{
    // The bound comes before parsing, so an oversized message costs no parse.
    if (message.size() > PhoneRequest::maxLength)
        return {};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(message.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    const QJsonObject object = document.object();
    const QJsonValue type = object.value(QLatin1StringView("type"));
    PhoneRequest request;
    // An array, a scalar or a missing "type" has already failed or becomes Bad here; readFields
    // then refuses Bad.
    request.type = typeNamed(type.toString());
    if (!readFields(object, &request))
        return {};
    return request;
}

QString playerName(const QString &name)
{
    QList<uint> kept;
    // Drops surrogate code points, anything above U+10FFFF and any character isShownAsEscape
    // reports. Every other space character becomes a plain ' '.
    for (const char32_t c : QStringView(name).toUcs4()) {
        const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
        if (!surrogate && !isShownAsEscape(c) && c <= 0x10FFFF)
            kept << (QChar::isSpace(c) ? uint(' ') : uint(c));
    }
    // simplified trims both ends and makes each run of spaces one: "  Ann\t\tLee\n" becomes "Ann
    // Lee".
    QString cleaned = QString::fromUcs4(reinterpret_cast<const char32_t *>(kept.constData()), kept.size()).simplified();
    // Cut by characters, never inside a surrogate pair.
    const QList<uint> letters = cleaned.toUcs4();
    // The cut counts code points. Trimming after the cut means a name whose 24th character is a
    // space ends with 23.
    if (letters.size() > PhoneRequest::maxName)
        cleaned =
            QString::fromUcs4(reinterpret_cast<const char32_t *>(letters.constData()), PhoneRequest::maxName).trimmed();
    return cleaned;
}
