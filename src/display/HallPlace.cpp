/*
 * Chooses where the hall display opens from the screens, the Caller's frame and a remembered
 * screen name. screenOf finds the screen a frame overlaps most. hallPlace uses it to keep off the
 * Caller's screen when there are two or more, falls back to a centred window on one screen, and
 * falls back to a 1280x720 window with none.
 */
#include "display/HallPlace.h"

qsizetype screenOf(const QList<ScreenArea> &screens, const QRect &frame)
{
    // A frame that overlaps no screen, or overlaps only by zero area, keeps -1. Ties keep the
    // earlier screen because the test is strict.
    qsizetype best = -1;
    qint64 bestArea = 0;
    for (qsizetype at = 0; at < screens.size(); ++at) {
        const QRect common = screens[at].geometry.intersected(frame);
        // The area is multiplied in 64 bits, so the sides of a large geometry cannot overflow int.
        const qint64 area = qint64(common.width()) * common.height();
        if (area > bestArea) {
            best = at;
            bestArea = area;
        }
    }
    return best;
}

HallPlace hallPlace(const QList<ScreenArea> &screens, const QRect &callerFrame, const QString &remembered)
{
    if (screens.isEmpty())
        return {QRect(0, 0, 1280, 720), QString(), false};
    // A Caller on no screen counts as being on screen 0.
    const qsizetype caller = std::max(qsizetype(0), screenOf(screens, callerFrame));
    if (screens.size() == 1) {
        // Two thirds of the screen, in its middle.
        const QRect screen = screens[0].geometry;
        // For example, a 1920x1080 screen gives a 1280x720 window.
        QRect window(0, 0, screen.width() * 2 / 3, screen.height() * 2 / 3);
        window.moveCenter(screen.center());
        return {window, screens[0].name, false};
    }
    // By default this is the first screen that is not the Caller's. A matching remembered name
    // replaces it unless that screen is the Caller's.
    qsizetype chosen = caller == 0 ? 1 : 0;
    for (qsizetype at = 0; at < screens.size(); ++at)
        if (at != caller && !remembered.isEmpty() && screens[at].name == remembered)
            chosen = at;
    return {screens[chosen].geometry, screens[chosen].name, true};
}
