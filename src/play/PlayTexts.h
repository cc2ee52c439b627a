#pragma once
// What the game in play says of its file: where it could not be saved, or was saved in place, and whether it
// is played here or only followed. Each quotes the code or the file name read from the disk as plain text.

#include <QString>

// "The game is saved to "…", but its folder is read-only, so it was rewritten in place."
QString savedInPlaceMessage(const QString &path, const QString &reason);
// Why the game could not be saved to `path`, ending in a full stop: a file the user made read-only said as
// plainly; otherwise `reason`.
QString notSavedReason(const QString &path, const QString &reason);
// The status line while the game cannot be saved.
QString notSavedMessage(const QString &path, const QString &reason);
// Said once, at the first change that could not be saved.
QString callsNotKeptMessage(const QString &code, const QString &path, const QString &reason);
// The status line while another program plays the game.
QString followedMessage(const QString &code);
// The status line once the program that played the game is gone and this one plays it.
QString takenOverMessage(const QString &code);
