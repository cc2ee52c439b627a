/*
 * Builds the App, then runs either the Caller alone or the full windows, and returns the exit
 * code.
 */
#include "app/WindowsModule.h"

#include "app/App.h"

extern "C" Q_DECL_EXPORT int quillbrookWindows(int argc, char **argv, const WindowsStart *start)
{
    App app(argc, argv);
    if (start->callerAlone)
        return app.runCaller(QString::fromUtf8(start->gameCode), start->phonesPort);
    return app.run();
}
