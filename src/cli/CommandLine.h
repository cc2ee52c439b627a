#pragma once

struct Request;

// Runs the job the request asks for without opening a window (--export, --check, --calls, --help, --version,
// or telling a usage error) and returns the program's exit code. Not for Request::Job::Windows.
int runJob(const Request &request, const char *program);
