#pragma once

#include <QString>

struct Request;

// Runs the job the request asks for without opening a window (--export, --check, --calls, --help, --version,
// or telling a usage error) and returns the program's exit code. Not for the jobs with windows (Windows, Caller).
int runJob(const Request &request, const char *program);

// Before the windows open for --caller: 0 when the game it names is a saved one (or it names none); otherwise,
// after telling why, the exit code.
int refuseCallerGame(const Request &request);

// Tells a usage error on standard error, with where to read more, and returns its exit code.
int usageError(QString why);
