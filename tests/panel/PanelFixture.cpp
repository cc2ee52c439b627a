/*
 * Sets up and tears down the control panel and sheet windows for the panel tests, and gathers
 * everything that belongs to one title. Construction points the pictures at the test resources and
 * loads the preferences. Destruction deletes whichever of the two windows exist.
 */
#include "PanelFixture.h"

#include "panel/Window1.h"
#include "prefs/PrefModule.h"
#include "settings/Module1.h"
#include "sheet/Pictures.h"
#include "sheet/Window2.h"

PanelFixture::PanelFixture()
{
    Pictures::setResourceFolder(qEnvironmentVariable("QUILLBROOK_TEST_RESOURCES"));
    prefModule.loadPrefs(); // no file yet: the defaults
}

PanelFixture::~PanelFixture()
{
    closeWindows();
}

Window1 &PanelFixture::openPanel()
{
    Window1 &panel = Window1::instance();
    panel.activateWindow();
    return panel;
}

Window2 &PanelFixture::sheet()
{
    return Window2::instance();
}

void PanelFixture::closeWindows()
{
    // delete on a null pointer does nothing, so this also holds when a window was never opened.
    delete Window1::existing();
    delete Window2::existing();
}

TitleParts titleParts(Window1 &panel, int title)
{
    Window2 &sheet = Window2::instance();
    // Title 1 gets the Title1 parts and any other number gets Title2's. The reference members bind
    // to Module1's fields, so writing through them changes the settings themselves.
    if (title == 1)
        return {panel.BCTitle1,     panel.Title1FontSize, panel.Title1Color, panel.Title1Bold,
                panel.Title1Italic, sheet.Title1,         Module1.MyTitle1,  Module1.Title1FSize,
                Module1.Title1FB,   Module1.Title1FI,     Module1.Title1C};
    return {panel.BCTitle2,     panel.Title2FontSize, panel.Title2Color, panel.Title2Bold,
            panel.Title2Italic, sheet.Title2,         Module1.MyTitle2,  Module1.Title2FSize,
            Module1.Title2FB,   Module1.Title2FI,     Module1.Title2C};
}
