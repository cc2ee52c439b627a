#include "app/WindowsModule.h"

#include "app/App.h"

extern "C" Q_DECL_EXPORT int quillbrookWindows(int argc, char **argv)
{
    App app(argc, argv);
    return app.run();
}
