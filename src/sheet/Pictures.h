#pragma once
// The twelve built-in pictures, read from the resource folder on first use and kept for the run. A picture
// that cannot be read comes back null and is tried again on the next call.

#include <QImage>
#include <QString>
#include <QStringList>

namespace Pictures {

// The folder the pictures are read from; an empty path means there is none.
void setResourceFolder(const QString &folder);
QString resourceFolder();
// Forgets every loaded picture, for a fresh start (tests).
void clearCache();

// The lists show the names translated in this context; the settings keep them in English.
inline constexpr char NameContext[] = "Pictures";

// Background names in list order, and free-space names in list order ("Custom" is not among them).
const QStringList &backgroundNames();
const QStringList &freeSpaceNames();

// The picture a user-visible name stands for, matched ignoring letter case; null when the name is unknown
// or the file cannot be read. `known` tells the two apart.
QImage background(const QString &name, bool *known = nullptr);
QImage freeSpace(const QString &name, bool *known = nullptr);

// A new blank 45 x 45 free-space picture (white), and `picture` squeezed over such a blank to fill it whole,
// proportions not kept: what the card centres show.
QImage blankFreeSpace();
QImage squeezedFreeSpace(const QImage &picture);

} // namespace Pictures

QImage artistic();
QImage blue();
QImage green();
QImage water();
QImage white();
QImage baby();
QImage birthday_cake();
QImage diamond_ring();
QImage flower();
QImage toy();
QImage wedding_cake();
QImage cross();
