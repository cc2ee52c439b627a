#include "cli/ExportRun.h"

#include "cards/GameCode.h"
#include "cli/CommandLine.h"
#include "cli/ExportSetup.h"
#include "cli/Options.h"
#include "cli/ReportRun.h"
#include "export/SheetExport.h"
#include "export/SheetsMade.h"
#include "language/Translations.h"
#include "prefs/PrefModule.h"
#include "settings/Module1.h"
#include "settings/ShareFolder.h"
#include "sheet/FontCoverage.h"
#include "sheet/Pictures.h"
#include "text/QuotedText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr int WriteFailure = 1;

volatile std::sig_atomic_t interrupted = 0;

void onInterrupt(int)
{
    interrupted = 1;
}

int exportFromCommandLine(Request request)
{
    // The game's list read first: a list that cannot be used is a usage error.
    QStringList notes;
    QString why;
    const bool complete = completeExportSetup(request, &notes, &why);
    for (const QString &note : notes)
        std::fprintf(stderr, "quillbrook: %s\n", qPrintable(note));
    if (!complete)
        return usageError(why);
    if (const QString undrawn = undrawnEntries(request.sheets.setup); !undrawn.isEmpty())
        return usageError(undrawn);

    Pictures::setResourceFolder(installedShareFolder());
    prefModule.loadPrefs(); // read only: the preference file is saved by the windowed program alone

    // Ctrl+C cancels like the Cancel button, so the temporary file is removed.
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
    const bool showProgress = isatty(STDERR_FILENO);
    SheetRange sheets = request.sheets;
    if (sheets.code.isEmpty())
        sheets.code = newGameCode();
    SheetsInMaking making(&sheets);
    QString error;
    const bool written = exportSheets(
        request.file, sheets, lookFromSettings(),
        [&](int done) {
            if (showProgress)
                std::fprintf(
                    stderr, "\r%s",
                    qPrintable(QCoreApplication::translate("CommandLine", "sheet %1/%2").arg(done).arg(sheets.count)));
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
    const GameKind &kind = kindOf(sheets.setup); // 90-ball strips are counted as strips
    //: %2 is "sheet", "sheets", "strip" or "strips".
    const QString done = QCoreApplication::translate("CommandLine", "Game %1: wrote %n %2 to %3", nullptr, sheets.count)
                             .arg(sheets.code, sheets.count == 1 ? kind.sheetNoun() : kind.sheetsNoun(), path);
    std::printf("%s\n", qPrintable(done));
    // The sheets are good all the same.
    if (const QString unrecorded = making.made(QDateTime::currentDateTime()); !unrecorded.isEmpty())
        std::fprintf(stderr, "quillbrook: %s\n", qPrintable(unrecorded));
    return 0;
}

} // namespace

extern "C" Q_DECL_EXPORT int quillbrookPaintingJob(const Request &request, const char *program)
{
    // No window is opened, so no display is needed; fonts still come from fontconfig.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ApplicationArguments qtArguments(program, request.qtArguments);
    QGuiApplication application(qtArguments.argc, qtArguments.argv());
    installRunLanguage(); // the printed pages and the job's messages speak the run's language

    // The PDF writer takes and frees buffers of a few hundred kilobytes for every page; left to itself, glibc
    // maps and unmaps them (or trims the heap after them) each time, and those page faults cost more than the
    // drawing. The process ends with the job, so they may as well stay in the heap.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);

    switch (request.job) {
    case Request::Job::Export:
        return exportFromCommandLine(request);
    case Request::Job::Report:
        return reportFromCommandLine(request);
    default: // the program's own jobs, run by runJob
        break;
    }
    Q_UNREACHABLE();
}
