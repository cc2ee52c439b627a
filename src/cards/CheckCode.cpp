/*
 * Derives each card's check code from the game's secret. The code is an HMAC-SHA256 of the card
 * number's text, keyed by the secret, whose bytes are mapped onto the game-code alphabet, so a
 * typed code is checked by computing it again. newGameSecret makes the key. checkCode, isCheckCode
 * and printedCardNumber all go through secretCharacters, and an empty secret makes each of them
 * act as if the card had no code.
 */
#include "cards/CheckCode.h"

#include "cards/GameCode.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <array>

namespace {

const QLatin1StringView alphabet(GameCodeAlphabet);

QByteArray mac(const QByteArray &message, const QByteArray &secret)
{
    return QMessageAuthenticationCode::hash(message, secret, QCryptographicHash::Sha256);
}

} // namespace

QByteArray newGameSecret()
{
    std::array<quint32, GameSecretBytes / 4> words;
    // The array is GameSecretBytes / 4 words of four bytes, 8 words for 32 bytes, so the copy
    // below reads exactly the bytes filled here.
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    return QByteArray(reinterpret_cast<const char *>(words.data()), GameSecretBytes);
}

QString secretCharacters(const QByteArray &secret, const QByteArray &message, int length)
{
    const int size = int(alphabet.size());
    const int kept = 256 / size * size; // the bytes below this pick every character equally often
    QString characters;
    // Each round hashes the previous MAC again under the same key, so the byte stream never runs
    // out and is the same on every run. The loop ends only by returning once `length` characters
    // are picked.
    for (QByteArray bytes = mac(message, secret);; bytes = mac(bytes, secret)) {
        for (const char byte : bytes) {
            if (quint8(byte) >= kept)
                continue;
            // With the 31-character alphabet, byte 40 picks 40 % 31 = 9, the tenth character, and
            // byte 71 picks the same one.
            characters += alphabet[quint8(byte) % size];
            if (characters.size() == length)
                return characters;
        }
    }
}

QString checkCode(const QByteArray &secret, CardNumber number)
{
    // An empty secret is how a game made before check codes shows; isCheckCode and
    // printedCardNumber test for this empty result.
    if (secret.isEmpty())
        return {};
    return secretCharacters(secret, cardNumberText(number).toLatin1(), CheckCodeLength);
}

bool isCheckCode(const QByteArray &secret, CardNumber number, const QString &typed)
{
    QString wrong;
    const QString code = checkCode(secret, number);
    // On a character outside the alphabet, codeCharacters returns empty, which never equals a real
    // code. Otherwise the comparison is exact after upper-casing and dropping spaces and dashes.
    return !code.isEmpty() && codeCharacters(typed, &wrong) == code;
}

QString printedCardNumber(const QByteArray &secret, CardNumber number)
{
    const QString code = checkCode(secret, number);
    return code.isEmpty() ? cardNumberText(number) : cardNumberText(number) + QStringLiteral(" \u00b7 ") + code;
}
