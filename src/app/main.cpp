// Wiring only: the command line's own jobs, the display check, then the application.

#include "app/App.h"
#include "cli/CommandLine.h"

#include <cstdio>

namespace {

bool empty(const char *variable)
{
    return qEnvironmentVariableIsEmpty(variable);
}

} // namespace

int main(int argc, char **argv)
{
    if (const auto code = runCommandLine(argc, argv))
        return *code;

    if (empty("QT_QPA_PLATFORM")) {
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

    App app(argc, argv);
    return app.run();
}
