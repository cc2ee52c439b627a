#pragma once
// The directive format of the preference file, also used by the game file: "#key value" lines at the top,
// lines starting with ' skipped, reading stops at the first other line.

#include "prefs/PrefModule.h"

// The directives of a file's text in file order; keys lower-cased, values verbatim.
QList<directiveClass> directivesIn(const QString &text);
