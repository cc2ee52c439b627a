#pragma once
// A game's own data beside its code: which kind of game it is and what that kind needs to deal its cards
// (the card size, the free centre, the cards on a page, the list of words or pictures). The game file keeps
// it; the code and the setup together always deal the same cards.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

enum class GameKindId { Numbers75, Numbers90, Words, Pictures };

// A picture of an own-pictures game: its file in the game's folder and a hash of its contents, so that a
// picture changed since the sheets were printed is noticed.
struct PictureFile {
    QString file;      // the file's name in the folder
    QByteArray sha256; // hex
    bool operator==(const PictureFile &) const = default;
};

struct GameSetup {
    GameKindId kind = GameKindId::Numbers75;
    int gridSize = 5;            // own words and pictures: 3, 4 or 5
    bool freeCentre = true;      // odd sizes only
    int perPage = 4;             // cards on a page (1, 2 or 4), or strips on a page (1 or 2)
    QStringList entries;         // own words, or the pictures' names, in the list's order: call n is entries[n - 1]
    QString pictureFolder;       // own pictures
    QList<PictureFile> pictures; // own pictures, one for each entry
    bool pictureNames = false;   // own pictures: each picture's name under it on the cards
    bool operator==(const GameSetup &) const = default;
};
