#include "text/SettingText.h"

#include <algorithm>
#include <limits>

bool isTrueText(const QString &text)
{
    return !matchName(text, {QStringLiteral("True")}).isEmpty();
}

QString matchName(const QString &text, const QStringList &table)
{
    for (const QString &name : table)
        if (text.compare(name, Qt::CaseInsensitive) == 0)
            return name;
    return {};
}

int leadingInteger(const QString &text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == QLatin1Char('-')) {
        negative = true;
        ++i;
    }
    qint64 value = 0;
    bool any = false;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        any = true;
        if (value <= qint64(1) << 32) // stop growing once past every 32-bit value
            value = value * 10 + (text[i].unicode() - '0');
    }
    if (!any)
        return 0;
    if (negative)
        value = -value;
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
