/*
 * Writes a saved game's report as one PDF for the --report job. It loads preferences, looks up the
 * game by the request's code, writes the report to request.file, and prints the code and absolute
 * path on standard output. Each failure prints its reason on standard error and returns 1; success
 * returns 0.
 */
#include "cli/ReportRun.h"

#include "cli/GameCommands.h"
#include "cli/Options.h"
#include "prefs/PrefModule.h"
#include "report/GameReport.h"
#include "text/QuotedText.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

constexpr int ReportFailure = 1;

int fail(const QString &why)
{
    std::fprintf(stderr, "quillbrook: %s\n", qPrintable(why));
    return ReportFailure;
}

} // namespace

int reportFromCommandLine(const Request &request)
{
    prefModule.loadPrefs(); // read only: the own patterns a game may be played for

    QString error;
    // The code is empty unless --game was given, and chosenGame decides which saved game that
    // means.
    const std::optional<Game> game = chosenGame(request.sheets.code, &error);
    if (!game)
        return fail(error);
    if (!writeGameReport(request.file, *game, &error))
        return fail(error);
    // The path is made absolute so the message names the file wherever the program was run from.
    const QString path = quotablePath(QFileInfo(request.file).absoluteFilePath());
    const QString done =
        QCoreApplication::translate("CommandLine", "Game %1: report written to %2").arg(game->code, path);
    std::printf("%s\n", qPrintable(done));
    return 0;
}
