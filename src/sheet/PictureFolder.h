#pragma once
// An own-pictures game's folder: each JPEG or PNG file in it (not in its sub-folders) is one call, named by its
// file name ("red_apple.png" is "red apple"). A picture that cannot be read, is cut off or is larger than 20 MB
// is refused, and so is a folder of more than 300.

#include "cards/GameSetup.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

inline constexpr qint64 PictureFileLimit = 20 * 1000 * 1000;
inline constexpr int PictureCountLimit = 300;

struct PictureFolder {
    QStringList names;           // the calls, in the order of the files' names
    QList<PictureFile> pictures; // each one's file and the hash of its contents
    QString error;               // why the folder cannot be used, naming each picture refused; empty when it can
};

PictureFolder readPictureFolder(const QString &folder);

// "red apple" for "red_apple.png".
QString pictureName(const QString &fileName);

// The game's pictures, in call order, each scaled down to at most `longestSide` pixels either way. A picture
// gone, unreadable or changed since the game was made is left null and named in `problem`.
QList<QImage> loadGamePictures(const GameSetup &setup, int longestSide, QString *problem);
