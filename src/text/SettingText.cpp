/*
 * Matches setting texts against tables of English names, either as written or as shown through
 * Qt's translator, and reads a leading signed decimal number. matchName is the shared core that
 * isTrueText, matchShownName and shownName build on, while translated looks each name up in the
 * caller's context.
 */
#include "text/SettingText.h"

#include <QCoreApplication>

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

namespace {

QString translated(const QString &name, const char *context)
{
    // The English name's UTF-8 bytes are the lookup key; with no translation installed, Qt returns
    // the name unchanged.
    return QCoreApplication::translate(context, name.toUtf8().constData());
}

} // namespace

QString matchShownName(const QString &text, const QStringList &table, const char *context)
{
    // The shown spelling first: it is what the lists offer.
    for (const QString &name : table)
        if (text.compare(translated(name, context), Qt::CaseInsensitive) == 0)
            return name;
    return matchName(text, table);
}

QString shownName(const QString &name, const QStringList &table, const char *context)
{
    const QString match = matchName(name, table);
    const QString shown = match.isEmpty() ? QString() : translated(match, context);
    // Untranslated, the name keeps the letter case it was given in.
    return shown.isEmpty() || shown == match ? name : shown;
}

QStringList shownNames(const QStringList &table, const char *context)
{
    QStringList shown;
    for (const QString &name : table)
        shown << translated(name, context);
    return shown;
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
    // Only the digits up to the first other character count, so "12px" gives 12, while "-" or
    // "abc" leave any false and give 0. "99999999999" stops growing once past 2^32 and then clamps
    // to 2147483647.
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        any = true;
        if (value <= qint64(1) << 32) // stop growing once past every 32-bit value
            value = value * 10 + (text[i].unicode() - '0');
    }
    if (!any)
        return 0;
    if (negative)
        value = -value;
    // The sign is applied before clamping, so "-2147483648" reaches int's minimum exactly.
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
