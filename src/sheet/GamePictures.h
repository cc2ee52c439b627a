#pragma once
// A picture game's pictures, read and decoded once for every view of the game (the Caller's board, its checked
// card and latest call, the hall display) and handed to each at the size it asks. The copies scaled for a size
// are kept, so a board painted again scales nothing; the sizes asked least lately go first when the copies
// outgrow their share of memory. For the windows' thread only.

#include "cards/GameSetup.h"

#include <QImage>
#include <QList>
#include <QString>

#include <memory>

class GamePictures
{
public:
    // The pictures of game `code` dealt with `setup`: those another view holds, else read now. Null for a game
    // that has no pictures. Freed when the last view lets them go.
    static std::shared_ptr<GamePictures> of(const QString &code, const GameSetup &setup);

    explicit GamePictures(const GameSetup &setup);

    // Why some cannot be shown: gone, unreadable or changed since the game was made; empty when each can.
    const QString &problem() const { return why; }
    // Whether call `call` has a picture to show; where it has none its name stands in its place.
    bool has(int call) const { return !originals.value(call - 1).isNull(); }
    // Call `call`'s picture no larger than `side` pixels either way, never enlarged; null when it has none.
    QImage picture(int call, int side);

private:
    struct Copies {
        int side = 0;
        QList<QImage> images; // by call, null until asked
    };
    void keepWithinShare();

    QList<QImage> originals; // by call
    QString why;
    QList<Copies> copies; // the size asked last first
    qint64 copiedBytes = 0;
};
