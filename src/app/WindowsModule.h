#pragma once
// The windowed program, the entry of its module (quillbrook-windows.so, loaded by main()): the command line's
// jobs start without Qt Widgets and the libraries the windows use.

// What the windows open with: the control panel and its sheet, or the Caller alone (--caller).
struct WindowsStart {
    bool callerAlone = false;
    const char *gameCode = ""; // the game the Caller opens (UTF-8); empty: the one printed or played last
    int phonesPort = -1;       // the players' phones: -1 off, 0 on at the settings' port, else on that port
};

// Opens the control panel and the sheet window, or the Caller alone, and runs until they close; returns the exit
// code. `argc` and `argv` are the program's name and Qt's own options (-platform, -style ...), as
// ApplicationArguments gives them.
extern "C" int quillbrookWindows(int argc, char **argv, const WindowsStart *start);
