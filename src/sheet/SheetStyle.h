#pragma once
// The one conversion from the settings to how a sheet looks, for the sheet window, the control panel's
// titles and the export alike.

#include "sheet/SheetPainter.h"

struct SheetSettings;

namespace SheetStyle {

// The titles as TitleStyle::look makes them; the backdrop is the user's own picture when one is in use,
// else the named background; the free-space picture is squeezed to the centres, and a name outside the
// list ("Custom") leaves them blank. Whatever the settings name that matches nothing, and a picture whose
// file cannot be read, stays as in `previous`, except that an unreadable background leaves no backdrop.
SheetLook look(const SheetSettings &settings, const SheetLook &previous = SheetLook());

// Only the titles of look(), into `look`: what the control panel's title timer needs many times a second,
// without touching a picture.
void applyTitles(const SheetSettings &settings, SheetLook &look);

} // namespace SheetStyle
