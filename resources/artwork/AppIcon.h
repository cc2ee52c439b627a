#pragma once
// The application icon: a bingo card with a winning diagonal and, from 48 pixels up, a "B" ball.

#include <QImage>

namespace AppIcon {

inline constexpr int Sizes[] = {16, 32, 48, 64, 128, 256};

QImage draw(int size);

} // namespace AppIcon
