#pragma once
// The command line's export, the entry of its module (quillbrook-export.so, loaded by runExport in Modules.h):
// the game's sheets into a PDF with the saved settings, without a window.

#include "export/GamePages.h"

// Writes `sheets` (a new game when their code is empty) into `file`, telling the game, the count and the file
// on standard output and the progress on a terminal's standard error; Ctrl+C cancels. `program` is the
// program's name as started. Returns the exit code.
extern "C" int quillbrookExport(const char *program, const QString &file, const SheetRange &sheets);
