#pragma once
// The five sheet backgrounds, each exactly the sheet's size. Everything but white stays pale enough for
// black 30-pixel letters and black titles to read on it.

#include <QImage>

namespace Backgrounds {

inline constexpr int Width = 575;
inline constexpr int Height = 748;

QImage white();
QImage green();
QImage blue();
QImage water();
QImage artistic();

} // namespace Backgrounds
