#pragma once
// How a call stands in a cell of the board or of a checked card: a number in a disc, an entry's text fitted
// to its box, or a picture (its name when the picture cannot be shown).

#include "cards/GameKind.h"
#include "sheet/CellText.h"

#include <QHash>
#include <QList>

#include <memory>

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

// Texts fitted to boxes on screen as the printed cards fit them (sheet/CellText), in units of 1.5 pixels: the
// smallest size a card prints is then 9 pixels, still read with ease on a screen. A text that does not fit even
// so is drawn at that size as far as its box holds it, cut with an ellipsis; the board and the card show it whole
// on hover.
class ScreenText
{
public:
    // Each text in the box of `box` pixels whose top left corner is given, at the largest size up to `largest`
    // pixels at which it fits, in the painter's pen.
    void draw(QPainter &painter, QSize box, qreal largest, const QList<CellText::Placed> &texts);

private:
    std::unique_ptr<CellText> fitted;
    QHash<QString, QString> cutTexts; // each text that does not fit, as cut for the box: laid out once
    QSize fittedBox;
    qreal fittedLargest = 0;
};
