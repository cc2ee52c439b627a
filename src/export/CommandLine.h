#pragma once

#include <optional>

// Handles --export, --sheets, --help and --version without opening a window. Returns the exit code when
// the arguments asked for one of those (or were wrong), nothing when the program should start as usual.
std::optional<int> runCommandLine(int argc, char **argv);
