/*
 * Gives the Help, About and Self Test windows their single-instance access: each showWindow hands
 * showSingleWindow its kind's guarded pointer and a factory for a new window, and each existing
 * asks openWindow for the open one.
 */
#include "info/InfoWindows.h"

#include "sheet/SingleWindow.h"

// The open window of each kind; see SingleWindow.h.
namespace {
QPointer<Help> currentHelp;
QPointer<AboutBox> currentAboutBox;
QPointer<selfTest> currentSelfTest;
} // namespace

Help &Help::showWindow()
{
    return showSingleWindow(currentHelp, [] { return new Help; });
}

Help *Help::existing()
{
    return openWindow(currentHelp);
}

AboutBox &AboutBox::showWindow()
{
    return showSingleWindow(currentAboutBox, [] { return new AboutBox; });
}

AboutBox *AboutBox::existing()
{
    return openWindow(currentAboutBox);
}

selfTest &selfTest::showWindow()
{
    return showSingleWindow(currentSelfTest, [] { return new selfTest; });
}

selfTest *selfTest::existing()
{
    return openWindow(currentSelfTest);
}
