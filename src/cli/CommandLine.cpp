#include "cli/CommandLine.h"

#include "BuildInfo.h"
#include "cli/GameCommands.h"
#include "cli/Modules.h"
#include "cli/Options.h"
#include "prefs/PrefModule.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr int UsageError = 2;
constexpr int CardDoesNotWin = 1;
constexpr int NoSavedGame = 1;

} // namespace

int usageError(QString why)
{
    if (why.endsWith(u'.'))
        why.chop(1);
    //: %1 is what is wrong with the command line.
    const QString text = QCoreApplication::translate("CommandLine", "%1 (see quillbrook --help)").arg(why);
    std::fprintf(stderr, "quillbrook: %s\n", qPrintable(text));
    return UsageError;
}

namespace {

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

} // namespace

int refuseCallerGame(const Request &request)
{
    if (request.sheets.code.isEmpty()) // the Caller takes the newest, or asks for a new game
        return 0;
    prefModule.loadPrefs(); // the own patterns a saved game may be played for
    QString error;
    if (chosenGame(request.sheets.code, &error))
        return 0;
    return usageError(error);
}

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
    case Request::Job::Export: // these paint with Qt Gui, which the program itself does not link
    case Request::Job::Report:
        return runPaintingJob(request, program);
    case Request::Job::Windows:
    case Request::Job::Caller:
        break;
    }
    Q_UNREACHABLE();
}
