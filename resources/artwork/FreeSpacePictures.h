#pragma once
// The seven free-space pictures shown in the card centres.

#include <QImage>

namespace FreeSpace {

// Square, four times the 45-pixel card centre, so the reduction is an even 4:1.
inline constexpr int Side = 180;

QImage birthdayCake();
QImage toy();
QImage flower();
QImage weddingCake();
QImage diamondRing();
QImage cross();
QImage baby();

} // namespace FreeSpace
