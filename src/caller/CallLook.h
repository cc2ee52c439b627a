#pragma once
// How a call stands in a cell of the board or of a checked card: a number in a disc, an entry's text fitted
// to its box, or a picture (its name when the picture cannot be shown).

#include "cards/GameKind.h"

#include <QImage>
#include <QList>

enum class CallLook { Numbers, Words, Pictures };

inline CallLook callLook(const GameSetup &setup)
{
    switch (kindOf(setup).entrySource()) {
    case EntrySource::WordList:
        return CallLook::Words;
    case EntrySource::PictureFolder:
        return CallLook::Pictures;
    case EntrySource::Numbers:
        break;
    }
    return CallLook::Numbers;
}

// Pictures scaled once to one size and kept, so that a board of many is not scaled again on every paint.
class ScaledPictures
{
public:
    void setPictures(const QList<QImage> &pictures);
    // Call `call`'s picture no larger than `side` either way; null when there is none.
    QImage picture(int call, int side);

private:
    QList<QImage> originals;
    QList<QImage> scaled;
    int scaledSide = 0;
};
