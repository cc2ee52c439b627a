#pragma once
// Patterns the user draws: one shape on a square card of a given size, played beside the built-in patterns on
// cards of that size. The settings keep them; this folder only reads and writes their text and is handed them.

#include "cards/Patterns.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct OwnPattern {
    QString name; // shown to the user and typed after --pattern
    int size = 5; // the card's columns and rows
    CellSet cells = 0;
    bool operator==(const OwnPattern &) const = default;
};

// The sizes of card an own pattern may be drawn for.
constexpr int SmallestOwnPattern = 3;
constexpr int LargestOwnPattern = 5;

// `patterns` followed by the own patterns drawn for a square card of `grid`'s size; an own pattern with no
// cell would win at once and is left out.
QList<Pattern> withOwnPatterns(QList<Pattern> patterns, const Grid &grid, const QList<OwnPattern> &own);

// The pattern as the preference file keeps it: its name in double quotes (\" and \\ inside), then its rows
// top first, X for a cell of the shape and . for another: "Letter T" XXXXX/..X../..X../..X../..X..
QString ownPatternText(const OwnPattern &pattern);
// Reads what ownPatternText() wrote; nothing when the text is none.
std::optional<OwnPattern> readOwnPattern(const QString &text);

// Why `name` cannot name an own pattern beside the patterns named `taken`: it is empty, too long, holds a
// control character, or is already a built-in pattern's or one of `taken` (letter case aside, as --pattern
// reads it). Empty when it can. Ends in a full stop.
QString ownPatternNameProblem(const QString &name, const QStringList &taken);

// The own patterns' names.
QStringList ownPatternNames(const QList<OwnPattern> &own);
