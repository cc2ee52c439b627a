#pragma once
// Whether an own-pictures game's pictures are still those its sheets were made with. Reads and hashes the files
// and decodes nothing, so the command line's check needs no part of Qt Gui for it.

#include "cards/GameSetup.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The hex sha256 a game keeps of each picture's contents.
QByteArray sha256(const QByteArray &data);

// "These pictures are gone or cannot be read: ... These pictures changed since the game was made: ...", or only
// that their `folder` is gone; empty when both lists are.
QString picturesProblem(const QString &folder, const QStringList &gone, const QStringList &changed);

// The game's pictures gone or changed since it was made, named as loadGamePictures() names them; empty when each
// is as it was.
QString changedGamePictures(const GameSetup &setup);
