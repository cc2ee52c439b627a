#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

// Puts a QSaveFile's content in place only when all of it reached the disk; false otherwise (the unfinished
// file is then discarded with the QSaveFile). Flushes first: Qt 6.4's commit() misses a write that fails
// while it flushes (a full disk) and would put the cut-off file in place.
bool commitWhole(QSaveFile &file);

// Writes `bytes` to `path`, creating its folder when needed. The old file stays whole unless the new one was
// written completely. False when nothing was saved.
bool saveWhole(const QString &path, const QByteArray &bytes);
