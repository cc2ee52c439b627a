#include "cards/GameCode.h"

#include "text/QuotedText.h"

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

QString readGameCode(const QString &typed, QString *error)
{
    QString code;
    for (const char32_t c : typed.toUcs4()) {
        if (c == u' ' || c == u'-')
            continue;
        const QChar upper = c < 0x80 ? QChar(char16_t(c)).toUpper() : QChar();
        if (!alphabet.contains(upper)) {
            *error = QStringLiteral("\"%1\" is not a game code: it may not contain \"%2\" (a code uses the "
                                    "digits 2-9 and the letters except I, L and O).")
                         .arg(quotable(typed), quotable(QString::fromUcs4(&c, 1)));
            return {};
        }
        code += upper;
    }
    if (code.size() != GameCodeLength) {
        *error = QStringLiteral("\"%1\" is not a game code: a code has 6 characters.").arg(quotable(typed));
        return {};
    }
    return code;
}
