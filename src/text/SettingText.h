#pragma once
// How the settings' texts are read: truth values, leading numbers and names matched ignoring letter case.
// Pure functions, no state; the feed, the title styles, the pictures and the preference file share them.

#include <QString>
#include <QStringList>

// "True" in any letter case means true; anything else, the empty text included, false.
bool isTrueText(const QString &text);
inline QString trueFalseText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// The leading decimal number of a text (optional minus sign), 0 when there is none; clamped to 32 bits.
int leadingInteger(const QString &text);

// Returns the entry of `table` that equals `text` ignoring letter case, or an empty string.
QString matchName(const QString &text, const QStringList &table);

// Lists show their names translated in `context`, while the settings keep them in English. The entry of
// `table` that `text` names, ignoring letter case, as shown or as kept; an empty string when none does.
QString matchShownName(const QString &text, const QStringList &table, const char *context);
// `name` as a list shows it: the translation of the entry of `table` it names as kept; `name` itself when it
// names none or the entry has no translation.
QString shownName(const QString &name, const QStringList &table, const char *context);
// Every entry of `table` as a list shows it, in order.
QStringList shownNames(const QStringList &table, const char *context);
