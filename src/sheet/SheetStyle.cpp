/*
 * Builds a sheet's look by copying `previous` and overwriting only what the settings resolve: the
 * titles through TitleStyle, then the backdrop, then the free-space picture.
 */
#include "sheet/SheetStyle.h"

#include "settings/Module1.h"
#include "sheet/Pictures.h"
#include "sheet/TitleStyle.h"

namespace SheetStyle {

void applyTitles(const SheetSettings &settings, SheetLook &look)
{
    look.title1 = TitleStyle::look(settings.MyTitle1, settings.Title1FSize, settings.Title1FB, settings.Title1FI,
                                   settings.Title1C, look.title1);
    look.title2 = TitleStyle::look(settings.MyTitle2, settings.Title2FSize, settings.Title2FB, settings.Title2FI,
                                   settings.Title2C, look.title2);
}

SheetLook look(const SheetSettings &settings, const SheetLook &previous)
{
    SheetLook look = previous;
    applyTitles(settings, look);

    bool known = false;
    if (settings.UseJPGFlag) {
        look.backdrop = settings.P2;
    } else {
        const QImage background = Pictures::background(settings.Background, &known);
        // A known name whose file cannot be read still replaces the backdrop with a null image; an
        // unknown name keeps the previous one.
        if (known)
            look.backdrop = background;
    }

    // lookUp writes `known` on every call, so the value left over from the background branch never
    // reaches this test.
    const QImage freeSpace = Pictures::freeSpace(settings.FreeSPicture, &known);
    if (!known)
        look.freeSpace = Pictures::blankFreeSpace();
    else if (!freeSpace.isNull())
        look.freeSpace = Pictures::squeezedFreeSpace(freeSpace);
    return look;
}

} // namespace SheetStyle
