#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` to `path`, creating its folder when needed. The old file stays whole unless the new one was
// written completely. False when nothing was saved.
bool saveWhole(const QString &path, const QByteArray &bytes);
