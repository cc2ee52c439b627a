#pragma once
// The command line's jobs that paint pages with Qt Gui (--export, --report), the entry of their module
// (quillbrook-export.so, loaded by runPaintingJob in Modules.h): the program itself paints nothing. A new
// job of that kind gets its case here and in runJob (CommandLine.cpp), its library the module's DEPS.

struct Request;

// Runs `request`'s job without a window, on an application object made from `program` (the program's name as
// started) and Qt's options; returns the exit code.
extern "C" int quillbrookPaintingJob(const Request &request, const char *program);
