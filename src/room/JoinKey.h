#pragma once
// The join key in every join address: eight characters of the game-code alphabet that only the screen with the
// QR code shows, so a phone must have seen it to join. It comes from the game's secret; a game made before
// secrets has none, and then from a secret the room server makes for the evening.

#include <QByteArray>
#include <QString>

inline constexpr int JoinKeyLength = 8;

// The key of the game `code` with `secret`.
QString joinKey(const QByteArray &secret, const QString &code);

// True when `typed` is `key`, read as a game code is (letter case, spaces and dashes ignored).
bool isJoinKey(const QString &key, const QString &typed);
