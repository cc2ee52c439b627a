/*
 * Maps each hall look to its set of colours, to the fixed name the settings keep and to a
 * translated name for menus, and turns a kept name back into a look. Both colour sets are
 * file-scope constants, so the reference hallColours returns stays valid for the whole run.
 */
#include "display/HallLook.h"

#include <QCoreApplication>

namespace {

// Nine colours fill HallColours in its field order, from the background to the latest call's ring.
const HallColours dark{QColor(0x0b, 0x0f, 0x14), QColor(0xff, 0xff, 0xff), QColor(0xaa, 0xb3, 0xc0),
                       QColor(0x4a, 0x55, 0x66), QColor(0xff, 0xd4, 0x3b), QColor(0x00, 0x00, 0x00),
                       QColor(0xff, 0xff, 0xff), QColor(0x00, 0x00, 0x00), QColor(0xc9, 0x2a, 0x2a)};
const HallColours light{QColor(0xff, 0xff, 0xff), QColor(0x00, 0x00, 0x00), QColor(0x4b, 0x55, 0x63),
                        QColor(0x9a, 0xa3, 0xb0), QColor(0x0a, 0x31, 0x80), QColor(0xff, 0xff, 0xff),
                        QColor(0x00, 0x00, 0x00), QColor(0xff, 0xff, 0xff), QColor(0xe8, 0x59, 0x0c)};

} // namespace

// Any look but Light gets the dark set.
const HallColours &hallColours(HallLook look)
{
    return look == HallLook::Light ? light : dark;
}

QString hallLookName(HallLook look)
{
    // Left untranslated: hallLookNamed compares against the same literal, so a translated name
    // would read back as Dark.
    return look == HallLook::Light ? QStringLiteral("Light") : QStringLiteral("Dark");
}

QString hallLookShown(HallLook look)
{
    return look == HallLook::Light
        ? QCoreApplication::translate("HallLook", "Light", "the hall display's look: dark text on light")
        : QCoreApplication::translate("HallLook", "Dark", "the hall display's look: light text on dark");
}

HallLook hallLookNamed(const QString &name)
{
    // An empty or unknown name yields Dark; "light" or "LIGHT" yield Light.
    return name.compare(QLatin1String("Light"), Qt::CaseInsensitive) == 0 ? HallLook::Light : HallLook::Dark;
}
