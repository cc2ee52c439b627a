#pragma once

struct Request;

// `quillbrook --report FILE.pdf [--game CODE]`: writes the saved game's report and returns the exit code.
int reportFromCommandLine(const char *program, const Request &request);
