#pragma once
// Where the preference file lives, and load and save on a given file so tests can use their own.

#include <QString>

// "quillbrook.txt" in the user's config folder (XDG_CONFIG_HOME or ~/.config); empty when there is none.
QString preferenceFilePath();

// Fills Module1 and prefModule from the file; the built-in defaults when it cannot be opened.
void loadPrefsFrom(const QString &path);

// Writes every saved setting to the file, creating its folder when needed. The old file stays whole unless
// the new one was written completely. False when nothing was saved.
bool savePrefsTo(const QString &path);
