#pragma once
// Which cells a pattern's picture covers: a pattern of one shape shows it; one that is any `needed` of several
// (any line, two lines) shows its first `needed` shapes, the top rows before the columns and diagonals.

#include "cards/Patterns.h"

CellSet patternPictureCells(const Pattern &pattern);
