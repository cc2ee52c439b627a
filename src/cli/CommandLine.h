#pragma once

#include <QString>

struct Request;

// Runs the job the request asks for without opening a window (--export, --check, --calls, --help, --version,
// or telling a usage error) and returns the program's exit code. Not for Request::Job::Windows.
int runJob(const Request &request, const char *program);

// Tells a usage error on standard error, with where to read more, and returns its exit code.
int usageError(QString why);
