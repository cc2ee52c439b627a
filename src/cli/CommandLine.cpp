#include "cli/CommandLine.h"

#include "BuildInfo.h"
#include "cards/GameCode.h"
#include "cli/ExportSetup.h"
#include "cli/GameCommands.h"
#include "cli/Options.h"
#include "cli/ReportRun.h"
#include "export/ExportMenu.h"
#include "export/SheetExport.h"
#include "prefs/PrefModule.h"
#include "settings/Module1.h"
#include "settings/QuotedText.h"
#include "sheet/Pictures.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr int UsageError = 2;
constexpr int WriteFailure = 1;
constexpr int CardDoesNotWin = 1;
constexpr int NoSavedGame = 1;

int usageError(QString why)
{
    if (why.endsWith(u'.'))
        why.chop(1);
    std::fprintf(stderr, "quillbrook: %s (see quillbrook --help)\n", qPrintable(why));
    return UsageError;
}

volatile std::sig_atomic_t interrupted = 0;

void onInterrupt(int)
{
    interrupted = 1;
}

int exportFromCommandLine(const char *program, const Request &request)
{
    // No window is opened, so no display is needed; fonts still come from fontconfig.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ApplicationArguments qtArguments(program, request.qtArguments);
    QGuiApplication application(qtArguments.argc, qtArguments.argv());

    // The PDF writer takes and frees buffers of a few hundred kilobytes for every page; left to itself, glibc
    // maps and unmaps them (or trims the heap after them) each time, and those page faults cost more than the
    // drawing. The process ends with the export, so they may as well stay in the heap.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);

    Pictures::setResourceFolder(Pictures::findResourceFolder());
    prefModule.loadPrefs(); // read only: the preference file is saved by the windowed program alone

    // Ctrl+C cancels like the Cancel button, so the temporary file is removed.
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
    const bool showProgress = isatty(STDERR_FILENO);
    SheetRange sheets = request.sheets;
    if (sheets.code.isEmpty())
        sheets.code = newGameCode();
    QString error;
    const bool written = exportSheets(
        request.file, sheets, lookFromSettings(),
        [&](int done) {
            if (showProgress)
                std::fprintf(stderr, "\rsheet %d/%d", done, sheets.count);
            return !interrupted;
        },
        &error);
    if (showProgress)
        std::fputs("\n", stderr);
    if (!written) {
        std::fprintf(stderr, "quillbrook: %s\n", qPrintable(error));
        return WriteFailure;
    }
    const QString path = quotablePath(QFileInfo(request.file).absoluteFilePath());
    std::printf("Game %s: wrote %d %s to %s\n", qPrintable(sheets.code), sheets.count,
                sheets.count == 1 ? "sheet" : "sheets", qPrintable(path));
    // The sheets are good all the same.
    if (const QString unrecorded = recordSheetsMade(sheets); !unrecorded.isEmpty())
        std::fprintf(stderr, "quillbrook: %s\n", qPrintable(unrecorded));
    return 0;
}

// The check and the saved game's summary only read a file: no application object, so they answer at once.
int checkFromCommandLine(const CheckOptions &options)
{
    prefModule.loadPrefs(); // the own patterns, which --pattern names and a saved game may be played for
    bool wins = false;
    QString error;
    QString note;
    const QString report = checkCommand(options, &wins, &error, &note);
    if (!error.isEmpty())
        return usageError(error);
    if (!note.isEmpty())
        std::fprintf(stderr, "quillbrook: %s\n", qPrintable(note));
    std::fputs(qPrintable(report), stdout);
    return wins ? 0 : CardDoesNotWin;
}

int callsFromCommandLine(const QString &code)
{
    prefModule.loadPrefs(); // the own patterns a saved game may be played for
    QString error;
    const QString summary = callsCommand(code, &error);
    if (summary.isEmpty()) {
        std::fprintf(stderr, "quillbrook: %s\n", qPrintable(error));
        return NoSavedGame;
    }
    std::fputs(qPrintable(summary), stdout);
    return 0;
}

// The export's game with its list read; a list that cannot be used is a usage error.
int exportGame(const char *program, Request request)
{
    QStringList notes;
    QString why;
    const bool complete = completeExportSetup(request, &notes, &why);
    for (const QString &note : notes)
        std::fprintf(stderr, "quillbrook: %s\n", qPrintable(note));
    if (!complete)
        return usageError(why);
    return exportFromCommandLine(program, request);
}

} // namespace

int runJob(const Request &request, const char *program)
{
    switch (request.job) {
    case Request::Job::Help:
        std::fputs(qPrintable(usageText()), stdout);
        return 0;
    case Request::Job::Version:
        std::printf("quillbrook %s\n", ShortVersion);
        return 0;
    case Request::Job::UsageError:
        return usageError(request.error);
    case Request::Job::Check:
        return checkFromCommandLine(request.checkOptions);
    case Request::Job::Calls:
        return callsFromCommandLine(request.sheets.code);
    case Request::Job::Export:
        return exportGame(program, request);
    case Request::Job::Report:
        return reportFromCommandLine(program, request);
    case Request::Job::Windows:
        break;
    }
    Q_UNREACHABLE();
}
