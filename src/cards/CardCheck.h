#pragma once
// Checking a card against the calls: does it win with the pattern, with which shapes, since which call; or
// which numbers it still needs.

#include "cards/GameDealer.h"
#include "cards/Patterns.h"

#include <QList>
#include <QString>
#include <QStringList>

struct CardCheck {
    CellSet marked = 0; // the called cells and the free centre
    bool wins = false;
    // When it wins: the shapes complete at the call that completed the pattern, their cells, and that call
    // (1 for the first call).
    QStringList winningShapes;
    CellSet winningCells = 0;
    int completeAt = 0;
    int callsMade = 0;
    // When it does not: the fewest numbers that would complete the pattern, in the card's column order.
    QList<int> stillNeeded;
};

CardCheck checkCard(const BingoCard &card, const QList<int> &calls, const Pattern &pattern);

// "Wins with Any line (row 2): complete at call 23; 31 calls made." or
// "Does not win yet: needs 2 more numbers for Any line: B4 G51."
QString checkVerdict(const CardCheck &check, const Pattern &pattern);

// The card as five text lines under "B I N G O", called numbers in ( ), winning cells in [ ].
QString cardGridText(const BingoCard &card, const CardCheck &check);

// What `quillbrook --check` prints: which card of which game, the grid and the verdict; `wins` tells which.
QString checkReport(const QString &code, CardNumber number, const QList<int> &calls, const Pattern &pattern,
                    bool *wins = nullptr);
