/*
 * Unions the cells of the pattern's first `needed` shapes, or all of them when there are fewer.
 */
#include "display/PatternCells.h"

CellSet patternPictureCells(const Pattern &pattern)
{
    CellSet cells = 0;
    for (qsizetype shape = 0; shape < pattern.shapes.size() && shape < pattern.needed; ++shape)
        cells |= pattern.shapes[shape].cells;
    return cells;
}
