#pragma once
// The join address's QR code painted for the room: dark modules on white with the quiet zone a reader needs,
// each module a whole number of pixels where the space allows, so no edge is blurred for a camera across a hall.

#include "room/QrCode.h"

#include <QRect>

class QPainter;

// The square of `box` the code takes with its quiet zone of four modules, centred; empty when a module would be
// smaller than a pixel.
QRect qrPictureRect(const QRect &box, const QrCode &code);
// Paints `code` in qrPictureRect(box, code); nothing when that is empty.
void paintQrPicture(QPainter &painter, const QRect &box, const QrCode &code);
