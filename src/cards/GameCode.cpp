#include "cards/GameCode.h"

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
    for (const QChar c : typed) {
        if (c == u' ' || c == u'-')
            continue;
        if (!alphabet.contains(c.toUpper())) {
            *error = QStringLiteral("\"%1\" is not a game code: it may not contain \"%2\" (a code uses the "
                                    "digits 2-9 and the letters except I, L and O).")
                         .arg(typed, c);
            return {};
        }
        code += c.toUpper();
    }
    if (code.size() != GameCodeLength) {
        *error = QStringLiteral("\"%1\" is not a game code: a code has 6 characters.").arg(typed);
        return {};
    }
    return code;
}
