#pragma once
// The program under test (QUILLBROOK_BINARY) run as a user runs it from a shell without a display.

#include <QProcessEnvironment>
#include <QStringList>

#include <functional>

struct ProgramRun {
    int exitCode = -1; // -1 when it crashed or never finished
    QString out;
    QString err;
};

// Runs the program with `arguments`, its environment that of the test with `set` added (its own XDG folders,
// say); `inChild`, when given, runs in the child just before the program starts.
ProgramRun runProgram(const QStringList &arguments, const QProcessEnvironment &set,
                      const std::function<void()> &inChild = {});
// The same with the program at `program` (a copy of it, say).
ProgramRun runProgramAt(const QString &program, const QStringList &arguments, const QProcessEnvironment &set,
                        const std::function<void()> &inChild = {});

// The lines of `text` that the program wrote: Qt's own start-up notes (such as a missing runtime folder) are
// not its messages.
QStringList programLines(const QString &text);
