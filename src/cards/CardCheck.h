#pragma once
// Checking a card against the calls: does it win with the pattern, with which shapes, since which call; or
// which calls it still needs.

#include "cards/GameKind.h"

#include <QList>
#include <QString>
#include <QStringList>

struct CardCheck {
    CellSet marked = 0; // the called cells and those without a call
    bool wins = false;
    // When it wins: the shapes complete at the call that completed the pattern, their cells, and that call
    // (1 for the first call).
    QStringList winningShapes;
    CellSet winningCells = 0;
    int completeAt = 0;
    int callsMade = 0;
    // When it does not: the fewest calls that would complete the pattern, in the card's cell order.
    QList<int> stillNeeded;
};

CardCheck checkCard(const Card &card, const QList<int> &calls, const Pattern &pattern);

// "Wins with Any line (row 2): complete at call 23; 31 calls made." or
// "Does not win yet: needs 2 more numbers for Any line: B4 G51."
QString checkVerdict(const GameSetup &setup, const CardCheck &check, const Pattern &pattern);

// The card as text lines under its column letters, called cells in ( ), winning cells in [ ], the free
// centre **.
QString cardGridText(const GameSetup &setup, const Card &card, const CardCheck &check);

// What `quillbrook --check` prints: which card of which game, the grid and the verdict; `wins` tells which.
QString checkReport(const QString &code, const GameSetup &setup, CardNumber number, const QList<int> &calls,
                    const Pattern &pattern, bool *wins = nullptr);
