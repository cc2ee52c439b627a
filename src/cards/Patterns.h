#pragma once
// The winning patterns. Each is a family of shapes on a card (a shape: a set of cells) and how many of them
// must be complete: "Any line" is one of the card's lines, "Two lines" two of them, the others one fixed
// shape. Cells without a call (the free centre, a ticket's blanks) always count as covered.

#include "cards/Card.h"

#include <QList>
#include <QString>
#include <QStringList>

struct Shape {
    QString name; // "row 2", "column B", "diagonal from top left", or the pattern's name
    CellSet cells;
    bool operator==(const Shape &) const = default;
};

struct Pattern {
    QString name;    // "Any line", shown to the user
    QString cliName; // "line", as typed on the command line and kept in the game file
    QList<Shape> shapes;
    int needed = 1; // how many distinct shapes must be complete
    bool operator==(const Pattern &) const = default;
};

// The rows of `grid`, top first.
QList<Shape> gridRows(const Grid &grid);
// Every line of a square card: its rows, its columns (named by `columnLetters` when given, else numbered)
// and its two diagonals.
QList<Shape> squareLines(const Grid &grid, const QString &columnLetters);
// A square card's patterns: Any line, Two lines, Four corners, X (odd sizes only), Outside edge, Full house.
QList<Pattern> squarePatterns(const Grid &grid, const QString &columnLetters);
// A built-in pattern's name as shown, translated from its English name, one of englishPatternNames().
QString builtInPatternName(const char *english);
// The built-in patterns' shown names in English ("Full house"), which a user may type whatever the language.
QStringList englishPatternNames();
// A pattern of one shape.
Pattern singleShape(const QString &name, const QString &cliName, CellSet cells);

// The pattern in `patterns` of that command-line name, or else of that shown name ("Full house", translated or
// in English), in any letter case; nullptr when none is. It points into `patterns`, so a list that is gone at the end of the statement is
// refused.
const Pattern *patternNamed(const QList<Pattern> &patterns, const QString &name);
const Pattern *patternNamed(const QList<Pattern> &&patterns, const QString &name) = delete;
QStringList patternCliNames(const QList<Pattern> &patterns);

// Which cells a pattern's picture covers (the hall display's, a phone's): a pattern of one shape shows it; one that
// is any `needed` of several (any line, two lines) shows its first `needed` shapes, the top rows before the
// columns and diagonals.
CellSet patternPictureCells(const Pattern &pattern);
