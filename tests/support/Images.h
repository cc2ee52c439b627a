#pragma once
// Comparing pictures in tests.

#include <QImage>
#include <QRect>

// Mean absolute difference of the colour channels over `area` (the whole picture when empty), 0 to 255;
// 255 when the pictures differ in size or are null.
double meanDifference(const QImage &a, const QImage &b, const QRect &area = QRect());
