#pragma once

#include <optional>

// Handles the options --help lists (--export, --check, --calls, ...) without opening a window, given in any
// order. Returns the exit code when the arguments asked for one of those or were wrong (an unknown option, a stray or
// repeated one: a usage error), nothing when the program should start as usual: without arguments, or
// with Qt's own options (-platform, -style, ...) first, which Qt reads as the windows open.
std::optional<int> runCommandLine(int argc, char **argv);
