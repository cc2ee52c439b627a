#include "cards/Patterns.h"

namespace {

QList<Shape> lines()
{
    QList<Shape> shapes;
    for (int row = 0; row < 5; ++row) {
        CellSet cells = 0;
        for (int column = 0; column < 5; ++column)
            cells |= cellBit(column, row);
        shapes.append({QStringLiteral("row %1").arg(row + 1), cells});
    }
    for (int column = 0; column < 5; ++column) {
        CellSet cells = 0;
        for (int row = 0; row < 5; ++row)
            cells |= cellBit(column, row);
        shapes.append({QStringLiteral("column %1").arg(QLatin1Char("BINGO"[column])), cells});
    }
    CellSet down = 0, up = 0;
    for (int i = 0; i < 5; ++i) {
        down |= cellBit(i, i);
        up |= cellBit(i, 4 - i);
    }
    shapes.append({QStringLiteral("diagonal from top left"), down});
    shapes.append({QStringLiteral("diagonal from bottom left"), up});
    return shapes;
}

CellSet edge()
{
    CellSet cells = 0;
    for (int i = 0; i < 5; ++i)
        cells |= cellBit(i, 0) | cellBit(i, 4) | cellBit(0, i) | cellBit(4, i);
    return cells;
}

Pattern single(const QString &name, const QString &cliName, CellSet cells)
{
    return {name, cliName, {{name, cells}}, 1};
}

} // namespace

const QList<Pattern> &patterns()
{
    static const QList<Pattern> table = [] {
        const QList<Shape> all = lines();
        const CellSet diagonals = all[10].cells | all[11].cells;
        return QList<Pattern>{
            {QStringLiteral("Any line"), QStringLiteral("line"), all, 1},
            {QStringLiteral("Two lines"), QStringLiteral("two-lines"), all, 2},
            single(QStringLiteral("Four corners"), QStringLiteral("corners"),
                   cellBit(0, 0) | cellBit(4, 0) | cellBit(0, 4) | cellBit(4, 4)),
            single(QStringLiteral("X"), QStringLiteral("x"), diagonals),
            single(QStringLiteral("Outside edge"), QStringLiteral("edge"), edge()),
            single(QStringLiteral("Full house"), QStringLiteral("full"), (CellSet(1) << 25) - 1),
        };
    }();
    return table;
}

const Pattern *patternNamed(const QString &cliName)
{
    for (const Pattern &pattern : patterns())
        if (pattern.cliName.compare(cliName, Qt::CaseInsensitive) == 0)
            return &pattern;
    return nullptr;
}

QStringList patternCliNames()
{
    QStringList names;
    for (const Pattern &pattern : patterns())
        names << pattern.cliName;
    return names;
}
