#pragma once
// The application icon: a bingo card with a winning diagonal and, from 48 pixels up, a "B" ball.

#include <QImage>

class QPainter;

namespace AppIcon {

inline constexpr int Sizes[] = {16, 32, 48, 64, 128, 256};

QImage draw(int size);

// The drawing of draw(size) above 16 pixels, onto any painter; at 256 it is the scalable icon.
void paint(QPainter &painter, int size);

} // namespace AppIcon
