// Wiring only: the command line's own jobs, the display check, then the windows from their module.

#include "app/WindowsModule.h"
#include "cli/CommandLine.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cstdio>

namespace {

bool empty(const char *variable)
{
    return qEnvironmentVariableIsEmpty(variable);
}

// The windows' module: where the build tree puts it beside the program, else where it is installed
// relative to the program's bin folder. Empty when it is in neither place.
QString windowsModulePath()
{
    const QDir bin = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    for (const char *candidate : {WINDOWS_MODULE_IN_BUILD, WINDOWS_MODULE_FROM_BIN}) {
        const QString path = QDir::cleanPath(bin.filePath(QString::fromUtf8(candidate)));
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

int runWindows(int argc, char **argv)
{
    const QString path = windowsModulePath();
    if (path.isEmpty()) {
        std::fprintf(stderr, "quillbrook: its windows are missing (%s was not found beside the program)\n",
                     WINDOWS_MODULE_FROM_BIN);
        return 1;
    }
    QLibrary module(path);
    const auto run = reinterpret_cast<decltype(&quillbrookWindows)>(module.resolve("quillbrookWindows"));
    if (!run) {
        std::fprintf(stderr, "quillbrook: its windows cannot be loaded: %s\n", qPrintable(module.errorString()));
        return 1;
    }
    return run(argc, argv);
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

    return runWindows(argc, argv);
}
