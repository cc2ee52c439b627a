/*
 * Runs the program under test, or any given program, to completion with an adjusted environment
 * and collects its exit code, standard output and standard error in a ProgramRun. The display
 * variables are removed first, so the child gets none unless the test puts them back through
 * `set`, which is inserted afterwards and so wins.
 */
#include "support/ProgramRun.h"

#include "support/Patience.h"

#include <QProcess>

ProgramRun runProgram(const QStringList &arguments, const QProcessEnvironment &set,
                      const std::function<void()> &inChild)
{
    return runProgramAt(qEnvironmentVariable("QUILLBROOK_BINARY"), arguments, set, inChild);
}

ProgramRun runProgramAt(const QString &program, const QStringList &arguments, const QProcessEnvironment &set,
                        const std::function<void()> &inChild)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(variable));
    environment.insert(set);
    QProcess process;
    process.setProcessEnvironment(environment);
    if (inChild)
        process.setChildProcessModifier(inChild);
    process.start(program, arguments);
    ProgramRun run;
    // After a timeout or a crash the run comes back default-constructed, with nothing read from
    // the process.
    if (!process.waitForFinished(ProcessBound) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QStringList programLines(const QString &text)
{
    QStringList lines;
    // Qt's lines starting "QStandardPaths:" and empty lines are dropped, so only the program's own
    // lines remain.
    for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts))
        if (!line.startsWith(QLatin1String("QStandardPaths:")))
            lines << line;
    return lines;
}
