#pragma once
// Where the preference file lives, and load and save on a given file so tests can use their own.

#include "prefs/SaveFile.h"

#include <QString>

// "quillbrook.txt" in the user's config folder (XDG_CONFIG_HOME or ~/.config); empty when there is none.
QString preferenceFilePath();

// Fills Module1 and prefModule from the file; the built-in defaults when it cannot be read. Returns what the
// user is told when the file is there but cannot be read; empty when it was read or there is none.
QString loadPrefsFrom(const QString &path);

// Writes every saved setting to the file, creating its folder when needed, through saveWhole().
SaveResult savePrefsTo(const QString &path);

// What the user is told after saving the preference file `path`: why nothing was saved, or that its folder is
// read-only; empty when it was saved as it should be.
QString prefsSaveNote(const QString &path, const SaveResult &result);
