#pragma once
// Where the program's own files lie: share/quillbrook beside the executable's folder, in the build tree and
// the installed tree alike.

#include <QString>

QString installedShareFolder(); // empty when absent
