#pragma once
// The code of the game whose sheets were last exported or printed, kept beside the game file so that the
// Caller can propose it for the evening's game:
//   #code ABC234

#include <QString>

// The empty string when none was kept or the file holds no code.
QString lastExportedCode();
// False when it could not be kept; an export stays good all the same.
bool rememberExportedCode(const QString &code);
