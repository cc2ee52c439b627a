#include "caller/CallLook.h"

void ScaledPictures::setPictures(const QList<QImage> &pictures)
{
    originals = pictures;
    scaled.clear();
    scaledSide = 0;
}

QImage ScaledPictures::picture(int call, int side)
{
    if (side != scaledSide) {
        scaled.clear();
        for (const QImage &original : std::as_const(originals))
            scaled << (original.isNull() ? QImage()
                                         : original.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        scaledSide = side;
    }
    return scaled.value(call - 1);
}
