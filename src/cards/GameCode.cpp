/*
 * Makes random game codes and reads typed ones. codeCharacters upper-cases ASCII, drops spaces and
 * dashes and stops at the first character outside the alphabet. readGameCode adds the length check
 * and turns both failures into a message for the user.
 */
#include "cards/GameCode.h"

#include "text/QuotedText.h"

#include <QCoreApplication>
#include <QRandomGenerator>

namespace {
const QLatin1StringView alphabet(GameCodeAlphabet);
} // namespace

QString newGameCode()
{
    QString code;
    for (int i = 0; i < GameCodeLength; ++i)
        code += alphabet[QRandomGenerator::system()->bounded(quint32(alphabet.size()))];
    return code;
}

QString codeCharacters(const QString &typed, QString *wrong)
{
    QString code;
    for (const char32_t c : typed.toUcs4()) {
        if (c == u' ' || c == u'-')
            continue;
        // Only ASCII is upper-cased; any other character becomes a null QChar before the alphabet
        // lookup.
        const QChar upper = c < 0x80 ? QChar(char16_t(c)).toUpper() : QChar();
        if (!alphabet.contains(upper)) {
            *wrong = QString::fromUcs4(&c, 1);
            return {};
        }
        code += upper;
    }
    return code;
}

QString readGameCode(const QString &typed, QString *error)
{
    QString wrong;
    const QString code = codeCharacters(typed, &wrong);
    // The character test comes first, so a bad character is named even in a typing of the wrong
    // length.
    if (!wrong.isEmpty()) {
        *error = QCoreApplication::translate("GameCode",
                                             "\"%1\" is not a game code: it may not contain \"%2\" (a code uses "
                                             "the digits 2-9 and the letters except I, L and O).")
                     .arg(quotable(typed), quotable(wrong));
        return {};
    }
    if (code.size() != GameCodeLength) {
        *error = QCoreApplication::translate("GameCode", "\"%1\" is not a game code: a code has 6 characters.")
                     .arg(quotable(typed));
        return {};
    }
    return code;
}
