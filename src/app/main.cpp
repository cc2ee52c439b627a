// Wiring only: the command line's own jobs, the display check, then the windows from their module.

#include "app/WindowsModule.h"
#include "cli/CommandLine.h"
#include "cli/Modules.h"
#include "cli/Options.h"
#include "language/Translations.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>

namespace {

bool empty(const char *variable)
{
    return qEnvironmentVariableIsEmpty(variable);
}

// The windows from their module; 1 when it cannot be loaded.
int runWindows(int argc, char **argv, const WindowsStart &start)
{
    const auto run =
        reinterpret_cast<decltype(&quillbrookWindows)>(moduleEntry("quillbrook-windows.so", "quillbrookWindows"));
    return run ? run(argc, argv, &start) : 1;
}

bool opensWindows(Request::Job job)
{
    return job == Request::Job::Windows || job == Request::Job::Caller;
}

bool paintsOrOpensWindows(Request::Job job)
{
    return opensWindows(job) || job == Request::Job::Export || job == Request::Job::Report;
}

// The platform the windows open on; false, with a message, when there is no display for them.
bool choosePlatform(const Request &request)
{
    // Qt's -platform chooses the platform itself, whatever the environment says.
    if (!empty("QT_QPA_PLATFORM") || request.qtArguments.contains(QLatin1String("-platform")))
        return true;
    if (empty("DISPLAY") && empty("WAYLAND_DISPLAY")) {
        std::fprintf(
            stderr, "quillbrook: %s\n",
            qPrintable(QCoreApplication::translate("CommandLine",
                                                   "no display to open its windows on (DISPLAY is not set); "
                                                   "'quillbrook --export FILE.pdf' writes sheets without one")));
        return false;
    }
    // Under Wayland a window cannot place itself; through XWayland the panel and the sheet stand where they
    // belong.
    if (!empty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // A write to a pipe or socket whose reader has gone fails with EPIPE where it is made, instead of ending the
    // program before it saves its settings and the last call: output into a pager that has quit, or the sound
    // output the spoken calls are played through at quit (libpulse writes to the sound server's socket and its
    // own wake-up pipe, and expects its clients to ignore the signal). Qt's QProcess gives the programs this one
    // starts the default back.
    std::signal(SIGPIPE, SIG_IGN);
    Request request;
    {
        // The command line speaks the run's language through an application object of its own; the windows
        // and the jobs that paint make theirs, so it is gone before they start.
        QCoreApplication commandLine(argc, argv);
        installRunLanguage();
        request = readRequest(argc, argv);
        if (!paintsOrOpensWindows(request.job))
            return runJob(request, argv[0]);
        if (const int refused = request.job == Request::Job::Caller ? refuseCallerGame(request) : 0)
            return refused;
        if (opensWindows(request.job) && !choosePlatform(request))
            return 1;
    }
    if (!opensWindows(request.job))
        return runJob(request, argv[0]);

    ApplicationArguments qtArguments(argv[0], request.qtArguments);
    const QByteArray code = request.sheets.code.toUtf8();
    return runWindows(qtArguments.argc, qtArguments.argv(),
                      {.callerAlone = request.job == Request::Job::Caller,
                       .gameCode = code.constData(),
                       .phonesPort = request.phonesPort});
}
