#pragma once
// Files for tests: fixtures written and read back in one call.

#include <QByteArray>
#include <QString>

// Writes `bytes` as the whole of the file `path`; false when that fails.
[[nodiscard]] bool writeFile(const QString &path, const QByteArray &bytes);

// The whole file, or "(unreadable)".
QByteArray fileBytes(const QString &path);
