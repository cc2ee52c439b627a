#pragma once
// The program is the command line and links no widget library, so that --version, --help, --check and --calls
// start at once. The jobs that paint with Qt Gui, and the windows, which need Qt Widgets and the rest, are
// modules of their own in lib/<triplet>/quillbrook, which only the job that needs one loads.

struct Request;

// The function `entry` of the module `file` (quillbrook-export.so, quillbrook-windows.so), looked for where
// the build tree puts it beside the program, then where it is installed relative to the program's bin
// folder. Null, after telling why on standard error, when it cannot be loaded.
void *moduleEntry(const char *file, const char *entry);

// The job that paints (cli/ExportRun.h) from its module; 1 when the module cannot be loaded.
int runPaintingJob(const Request &request, const char *program);
