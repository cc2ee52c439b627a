#pragma once
// The user's own background picture: a JPEG file stretched over the whole sheet.

#include <QImage>
#include <QString>

namespace UserPicture {

// The file decoded as a JPEG, whatever its name says; null when it cannot be (not a regular file, not a
// JPEG, damaged, cut off before its end, empty, unreadable, or too large to hold).
QImage readJpeg(const QString &file);

// A new 575 x 748 picture, 32 bits deep, with all of `picture` stretched over it; proportions are not kept.
QImage stretchedOverSheet(const QImage &picture);

// What the user is told when `file` cannot be used.
QString unreadableMessage(const QString &file);

} // namespace UserPicture
