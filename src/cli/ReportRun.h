#pragma once

struct Request;

// `quillbrook --report FILE.pdf [--game CODE]`: writes the saved game's report and returns the exit code.
// Runs inside the painting jobs' application object (ExportRun.h).
int reportFromCommandLine(const Request &request);
