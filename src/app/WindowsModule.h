#pragma once
// The windowed program, the entry of its module (quillbrook-windows.so, loaded by main()): the command line's
// jobs start without Qt Widgets and the libraries the windows use.

// Opens the control panel and the sheet window and runs until they close; returns the exit code. `argc` and
// `argv` are the program's name and Qt's own options (-platform, -style ...), as ApplicationArguments gives them.
extern "C" int quillbrookWindows(int argc, char **argv);
