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
