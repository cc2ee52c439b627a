#pragma once
// Proof pages for judging the artwork by eye: each background under a mock sheet, and every free-space
// picture at full size and at the card centre's 45 pixels next to the icon sizes.

#include <QImage>
#include <QString>

namespace Proof {

QImage mockSheet(const QImage &background, const QImage &freeSpace);
QImage pictureProof(const QList<QImage> &pictures, const QList<QImage> &icons);

} // namespace Proof
