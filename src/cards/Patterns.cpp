#include "cards/Patterns.h"

QList<Shape> gridRows(const Grid &grid)
{
    QList<Shape> rows;
    for (int row = 0; row < grid.rows; ++row) {
        CellSet cells = 0;
        for (int column = 0; column < grid.columns; ++column)
            cells |= grid.bit(column, row);
        rows.append({QStringLiteral("row %1").arg(row + 1), cells});
    }
    return rows;
}

QList<Shape> squareLines(const Grid &grid, const QString &columnLetters)
{
    const int size = grid.columns;
    QList<Shape> shapes = gridRows(grid);
    for (int column = 0; column < size; ++column) {
        CellSet cells = 0;
        for (int row = 0; row < size; ++row)
            cells |= grid.bit(column, row);
        const QString name =
            column < columnLetters.size() ? QString(columnLetters[column]) : QString::number(column + 1);
        shapes.append({QStringLiteral("column %1").arg(name), cells});
    }
    CellSet down = 0, up = 0;
    for (int i = 0; i < size; ++i) {
        down |= grid.bit(i, i);
        up |= grid.bit(i, size - 1 - i);
    }
    shapes.append({QStringLiteral("diagonal from top left"), down});
    shapes.append({QStringLiteral("diagonal from bottom left"), up});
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
    for (int i = 0; i <= last; ++i)
        edge |= grid.bit(i, 0) | grid.bit(i, last) | grid.bit(0, i) | grid.bit(last, i);
    QList<Pattern> patterns{
        {QStringLiteral("Any line"), QStringLiteral("line"), lines, 1},
        {QStringLiteral("Two lines"), QStringLiteral("two-lines"), lines, 2},
        singleShape(QStringLiteral("Four corners"), QStringLiteral("corners"),
                    grid.bit(0, 0) | grid.bit(last, 0) | grid.bit(0, last) | grid.bit(last, last)),
    };
    // On an even card the diagonals cross at no cell, and an X is only two lines.
    if (grid.columns % 2 == 1)
        patterns << singleShape(QStringLiteral("X"), QStringLiteral("x"),
                                lines.at(lines.size() - 2).cells | lines.last().cells);
    patterns << singleShape(QStringLiteral("Outside edge"), QStringLiteral("edge"), edge)
             << singleShape(QStringLiteral("Full house"), QStringLiteral("full"), grid.all());
    return patterns;
}

const Pattern *patternNamed(const QList<Pattern> &patterns, const QString &name)
{
    for (const Pattern &pattern : patterns)
        if (pattern.cliName.compare(name, Qt::CaseInsensitive) == 0)
            return &pattern;
    for (const Pattern &pattern : patterns)
        if (pattern.name.compare(name, Qt::CaseInsensitive) == 0)
            return &pattern;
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
    for (qsizetype shape = 0; shape < pattern.shapes.size() && shape < pattern.needed; ++shape)
        cells |= pattern.shapes[shape].cells;
    return cells;
}
