#include "TestEnvironment.h"

#include "app/Module1.h"

TestEnvironment::TestEnvironment() : previousConfigHome(qgetenv("XDG_CONFIG_HOME"))
{
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    resetSharedState();
}

TestEnvironment::~TestEnvironment()
{
    qputenv("XDG_CONFIG_HOME", previousConfigHome);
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
