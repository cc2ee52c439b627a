#pragma once
// A game's code: six characters that cannot be mistaken for one another when read off a page.

#include <QString>

inline constexpr int GameCodeLength = 6;
inline constexpr char GameCodeAlphabet[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ"; // no 0, 1, I, L, O

// A fresh code from the system's secure random source.
QString newGameCode();

// What a user typed as a code of the alphabet, read ignoring letter case, spaces and dashes ("abc-234" is
// "ABC234"), whatever its length. On a character of none of the alphabet, the empty string and `wrong` is that
// character.
QString codeCharacters(const QString &typed, QString *wrong);

// The code a user typed, read ignoring letter case, spaces and dashes ("abc-234" is "ABC234"). On a typing
// that is no code, the empty string and `error` says why.
QString readGameCode(const QString &typed, QString *error);
