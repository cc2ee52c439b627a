#pragma once
// A card's check code: three characters of the game-code alphabet printed beside its number ("12-3 · K7Q"), so
// that whoever types both proves to hold the printed card. They come from the game's own secret, kept in its file
// and never printed, so the codes of other cards cannot be worked out from one card:
//   mac   HMAC-SHA256 with the secret as key over the card's number as printed, "12-3" in ASCII
//   code  each of the MAC's bytes in turn below 248 (31 * 8) picks the character at byte mod 31 of the alphabet,
//         until three are picked; bytes of 248 and more are skipped, so no character is likelier than another.
//         Should the 32 bytes run out, the HMAC of the MAC goes on the same way.
// A code printed once must be the same for ever: nothing here may change.

#include "cards/Card.h"

#include <QByteArray>
#include <QString>

inline constexpr int CheckCodeLength = 3;
inline constexpr int GameSecretBytes = 32;

// A fresh secret for a new game from the system's secure random source.
QByteArray newGameSecret();

// The check code of card `number` of the game with `secret`; empty when the game has no secret (it was made
// before check codes).
QString checkCode(const QByteArray &secret, CardNumber number);

// `length` characters of the game-code alphabet made from `message` and `secret` as a check code is (the HMAC's
// bytes picked as above): what else must come from a game's secret and cannot be worked out without it.
QString secretCharacters(const QByteArray &secret, const QByteArray &message, int length);

// True when `typed` is card `number`'s check code, read as a game code is (letter case, spaces and dashes
// ignored). Never for a game without a secret.
bool isCheckCode(const QByteArray &secret, CardNumber number, const QString &typed);

// A card's number as it is printed: "12-3 · K7Q", or "12-3" alone in a game without a secret.
QString printedCardNumber(const QByteArray &secret, CardNumber number);
