/*
 * Builds the winning patterns of square cards and finds them by name. squareLines lists rows, then
 * columns, then the two diagonals, and squarePatterns relies on that order to take the last two
 * lines for the X. patternNamed tries command-line names, then shown names, then English built-in
 * names mapped to their translation. Every pointer it returns points into the list it was given.
 */
#include "cards/Patterns.h"

#include <QCoreApplication>

namespace {

// The built-in patterns' names as shown, in English; each is shown translated.
const char *const ShownNames[]{
    // QT_TRANSLATE_NOOP only marks these for translation; the array keeps the English text, and
    // builtInPatternName translates it at run time in the same "Patterns" context.
    QT_TRANSLATE_NOOP("Patterns", "Any line"),
    QT_TRANSLATE_NOOP("Patterns", "One line"),
    QT_TRANSLATE_NOOP("Patterns", "Two lines"),
    QT_TRANSLATE_NOOP("Patterns", "Four corners"),
    //: The pattern of both diagonals.
    QT_TRANSLATE_NOOP("Patterns", "X"),
    QT_TRANSLATE_NOOP("Patterns", "Outside edge"),
    QT_TRANSLATE_NOOP("Patterns", "Full house"),
};

// Returns the first pattern whose shown name matches in any letter case, as a pointer into
// `patterns`.
const Pattern *patternShown(const QList<Pattern> &patterns, const QString &name)
{
    for (const Pattern &pattern : patterns)
        if (pattern.name.compare(name, Qt::CaseInsensitive) == 0)
            return &pattern;
    return nullptr;
}

} // namespace

QString builtInPatternName(const char *english)
{
    return QCoreApplication::translate("Patterns", english);
}

QStringList englishPatternNames()
{
    QStringList names;
    for (const char *name : ShownNames)
        names << QLatin1String(name);
    return names;
}

QList<Shape> gridRows(const Grid &grid)
{
    QList<Shape> rows;
    for (int row = 0; row < grid.rows; ++row) {
        CellSet cells = 0;
        for (int column = 0; column < grid.columns; ++column)
            cells |= grid.bit(column, row);
        rows.append({QCoreApplication::translate("Patterns", "row %1").arg(row + 1), cells});
    }
    return rows;
}

QList<Shape> squareLines(const Grid &grid, const QString &columnLetters)
{
    // The card must be square: the same size serves as both the row and the column count below.
    const int size = grid.columns;
    QList<Shape> shapes = gridRows(grid);
    for (int column = 0; column < size; ++column) {
        CellSet cells = 0;
        for (int row = 0; row < size; ++row)
            cells |= grid.bit(column, row);
        // With "BINGO" on a 5 x 5 card, column 0 is named "column B"; with no letters it is
        // "column 1".
        const QString name =
            column < columnLetters.size() ? QString(columnLetters[column]) : QString::number(column + 1);
        shapes.append({QCoreApplication::translate("Patterns", "column %1").arg(name), cells});
    }
    // `up` takes row size - 1 - i, so on 3 x 3 it covers (0,2), (1,1), (2,0), from the bottom left
    // upward.
    CellSet down = 0, up = 0;
    for (int i = 0; i < size; ++i) {
        down |= grid.bit(i, i);
        up |= grid.bit(i, size - 1 - i);
    }
    shapes.append({QCoreApplication::translate("Patterns", "diagonal from top left"), down});
    shapes.append({QCoreApplication::translate("Patterns", "diagonal from bottom left"), up});
    return shapes;
}

Pattern singleShape(const QString &name, const QString &cliName, CellSet cells)
{
    return {name, cliName, {{name, cells}}, 1};
}

QList<Pattern> squarePatterns(const Grid &grid, const QString &columnLetters)
{
    const int last = grid.columns - 1;
    const QList<Shape> lines = squareLines(grid, columnLetters);
    CellSet edge = 0;
    // Each i adds one cell of the top row, the bottom row, the left column and the right column;
    // on 5 x 5 that is 16 cells.
    for (int i = 0; i <= last; ++i)
        edge |= grid.bit(i, 0) | grid.bit(i, last) | grid.bit(0, i) | grid.bit(last, i);
    // Two lines shares the same line list as Any line and needs two distinct lines of it complete.
    QList<Pattern> patterns{
        {builtInPatternName("Any line"), QStringLiteral("line"), lines, 1},
        {builtInPatternName("Two lines"), QStringLiteral("two-lines"), lines, 2},
        singleShape(builtInPatternName("Four corners"), QStringLiteral("corners"),
                    grid.bit(0, 0) | grid.bit(last, 0) | grid.bit(0, last) | grid.bit(last, last)),
    };
    // On an even card the diagonals cross at no cell, and an X is only two lines.
    if (grid.columns % 2 == 1)
        patterns << singleShape(builtInPatternName("X"), QStringLiteral("x"),
                                lines.at(lines.size() - 2).cells | lines.last().cells);
    patterns << singleShape(builtInPatternName("Outside edge"), QStringLiteral("edge"), edge)
             << singleShape(builtInPatternName("Full house"), QStringLiteral("full"), grid.all());
    return patterns;
}

const Pattern *patternNamed(const QList<Pattern> &patterns, const QString &name)
{
    for (const Pattern &pattern : patterns)
        if (pattern.cliName.compare(name, Qt::CaseInsensitive) == 0)
            return &pattern;
    // A command-line name is tried first, so it wins over another pattern's shown name that reads
    // the same.
    if (const Pattern *shown = patternShown(patterns, name))
        return shown;
    // A built-in pattern's English name, whatever language the program speaks.
    for (const char *english : ShownNames)
        if (name.compare(QLatin1String(english), Qt::CaseInsensitive) == 0)
            return patternShown(patterns, builtInPatternName(english));
    return nullptr;
}

QStringList patternCliNames(const QList<Pattern> &patterns)
{
    QStringList names;
    for (const Pattern &pattern : patterns)
        names << pattern.cliName;
    return names;
}

CellSet patternPictureCells(const Pattern &pattern)
{
    CellSet cells = 0;
    // Only the first `needed` shapes are shown; for Two lines these are the top two rows.
    for (qsizetype shape = 0; shape < pattern.shapes.size() && shape < pattern.needed; ++shape)
        cells |= pattern.shapes[shape].cells;
    return cells;
}
