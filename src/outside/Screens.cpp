/*
 * Lists the system's screens as plain areas, the primary first and then the others in Qt's order;
 * with no primary screen, the list holds only the others.
 */
#include "outside/Screens.h"

#include <QGuiApplication>
#include <QScreen>

QList<ScreenArea> systemScreens()
{
    QList<ScreenArea> areas;
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (primary)
        areas << ScreenArea{primary->geometry(), primary->name()};
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen != primary)
            areas << ScreenArea{screen->geometry(), screen->name()};
    return areas;
}
