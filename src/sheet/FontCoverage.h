#pragma once
// Whether the fonts on this computer draw a game's entries: the font the cells are drawn in, or one the system
// falls back to from it. A character no font draws would print as nothing (a word as an empty cell that looks
// like a free space), so a list holding one is refused before anything is made, naming the Debian package of
// fonts that draws it.

#include "cards/GameSetup.h"

#include <QString>

// The first character of `text` that no available font draws, or 0 when every one is drawn. Spaces and the
// invisible characters that only join or shape the letters beside them need no font.
char32_t undrawnCharacter(const QString &text);

// Why `setup`'s entries (its words, its pictures' names) cannot be printed: each one holding a character no
// available font draws, with that character's script and the package whose fonts draw it. Empty when every
// entry is drawn.
QString undrawnEntries(const GameSetup &setup);
