// Wiring only: the command line's own jobs, the display check, then the application.

#include "app/App.h"
#include "cli/CommandLine.h"
#include "cli/Options.h"

#include <cstdio>

namespace {

bool empty(const char *variable)
{
    return qEnvironmentVariableIsEmpty(variable);
}

} // namespace

int main(int argc, char **argv)
{
    const Request request = readRequest(argc, argv);
    if (request.job != Request::Job::Windows)
        return runJob(request, argv[0]);

    // Qt's -platform chooses the platform itself, whatever the environment says.
    if (empty("QT_QPA_PLATFORM") && !request.qtArguments.contains(QLatin1String("-platform"))) {
        if (empty("DISPLAY") && empty("WAYLAND_DISPLAY")) {
            std::fprintf(stderr,
                         "quillbrook: no display to open its windows on (DISPLAY is not set); "
                         "'quillbrook --export FILE.pdf' writes sheets without one\n");
            return 1;
        }
        // Under Wayland a window cannot place itself; through XWayland the panel and the sheet stand
        // where they belong.
        if (!empty("DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "xcb");
    }

    ApplicationArguments qtArguments(argv[0], request.qtArguments);
    App app(qtArguments.argc, qtArguments.argv());
    return app.run();
}
