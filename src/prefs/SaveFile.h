#pragma once

class QSaveFile;

// Puts a QSaveFile's content in place only when all of it reached the disk; false otherwise (the unfinished
// file is then discarded with the QSaveFile). Flushes first: Qt 6.4's commit() misses a write that fails
// while it flushes (a full disk) and would put the cut-off file in place.
bool commitWhole(QSaveFile &file);
