#pragma once
// What the start-a-game dialog offers for a kind of game and what it says of the list or the pictures chosen,
// without widgets.

#include "cards/GameSetup.h"

#include <QString>
#include <QStringList>

struct PictureFolder;

// "5x5"
QString gridSizeText(int size);
// "Cards per page:", or "Strips per page:" where the choice is of whole sheets.
QString perPageLabel(GameKindId kind);

// What is said under the list or the folder: why the game cannot start with it, and what to know all the same.
struct ListReview {
    QString error;
    QStringList notes;
    QString text() const { return (error.isEmpty() ? notes : QStringList{error} + notes).join(u'\n'); }
};

// The words typed in the box, one a line, as a list file is read, into `setup`'s entries; checked against the
// card `setup` asks for.
ListReview takeTypedWords(const QString &typed, GameSetup *setup);
// The pictures of `folder` (read from `path`) into `setup`; checked against the card `setup` asks for.
ListReview takePictures(const PictureFolder &folder, const QString &path, GameSetup *setup);
