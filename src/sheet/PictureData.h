#pragma once
// Pictures a user names, as bytes read from their files: JPEG and PNG, refused when damaged or cut off. Qt
// decodes a cut-off file without complaint (grey below the cut), so each format's end is looked for first.

#include <QByteArray>
#include <QImage>

namespace PictureData {

// Whether the bytes start as a JPEG or a PNG does, whatever follows.
bool isJpegOrPng(const QByteArray &data);

// The bytes decoded as a JPEG, whatever a file's name says; null when they are none, damaged or cut off.
QImage decodeJpeg(QByteArray data);

// The bytes decoded as a JPEG or a PNG, told apart by their first bytes; null when neither, damaged or cut off.
// With `longestSide`, a larger picture is scaled down, proportions kept, to be no longer than that either way.
QImage decodePicture(QByteArray data, int longestSide = 0);

} // namespace PictureData
