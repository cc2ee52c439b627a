#pragma once
// The winning patterns. Each is a family of shapes on the 5 x 5 card (a shape: a set of cells) and how many
// of them must be complete: "Any line" is one of the twelve lines, "Two lines" two of them, the others one
// fixed shape. The free centre always counts as marked.

#include <QList>
#include <QString>

#include <cstdint>

// Cells as bits: bit (column * 5 + row), column 0 is "B", row 0 the top.
using CellSet = std::uint32_t;
inline constexpr CellSet cellBit(int column, int row)
{
    return CellSet(1) << (column * 5 + row);
}

struct Shape {
    QString name; // "row 2", "column B", "diagonal from top left", or the pattern's name
    CellSet cells;
};

struct Pattern {
    QString name;    // "Any line", shown to the user
    QString cliName; // "line", as typed on the command line and kept in the game file
    QList<Shape> shapes;
    int needed; // how many distinct shapes must be complete
};

const QList<Pattern> &patterns();
// The pattern of that command-line name (any letter case), or nullptr.
const Pattern *patternNamed(const QString &cliName);
QStringList patternCliNames();
