#include "panel/UserPicture.h"

#include "sheet/PictureData.h"
#include "sheet/SheetGeometry.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

namespace UserPicture {

QImage readJpeg(const QString &file)
{
    // Only a regular file: opening a FIFO would block the program, and a device could be read forever.
    if (!QFileInfo(file).isFile())
        return {};
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return {};
    return PictureData::decodeJpeg(input.readAll());
}

QImage stretchedOverSheet(const QImage &picture)
{
    QImage sheet(Sheet::Width, Sheet::Height, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, Sheet::Width, Sheet::Height), picture);
    return sheet;
}

QString unreadableMessage(const QString &file)
{
    return QCoreApplication::translate("UserPicture", "The file \"%1\" could not be read as a JPEG picture.")
        .arg(QFileInfo(file).fileName());
}

} // namespace UserPicture
