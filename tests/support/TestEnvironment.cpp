/*
 * Points XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_CACHE_HOME at fresh temporary folders for as long
 * as a TestEnvironment lives, and resets the shared settings. The variables' earlier values are
 * saved first and put back by the destructor.
 */
#include "TestEnvironment.h"

#include "prefs/PrefModule.h"
#include "settings/Module1.h"

TestEnvironment::TestEnvironment()
    : previousConfigHome(qgetenv("XDG_CONFIG_HOME")), previousDataHome(qgetenv("XDG_DATA_HOME")),
      previousCacheHome(qgetenv("XDG_CACHE_HOME"))
{
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", dataDir.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", cacheDir.path().toLocal8Bit());
    resetSharedState();
}

TestEnvironment::~TestEnvironment()
{
    // Putting the saved values back means later tests in the same process see the folders they
    // started with, not this object's temporary ones, which are removed with it.
    qputenv("XDG_CONFIG_HOME", previousConfigHome);
    qputenv("XDG_DATA_HOME", previousDataHome);
    qputenv("XDG_CACHE_HOME", previousCacheHome);
}

QString TestEnvironment::preferenceFile() const
{
    return dir.path() + QStringLiteral("/quillbrook.txt");
}

void resetSharedState()
{
    Module1 = SheetSettings();
    prefModule = PrefModule();
}
