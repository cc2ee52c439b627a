#include "panel/UserPicture.h"

#include "sheet/SheetGeometry.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace UserPicture {

QImage readJpeg(const QString &file)
{
    QImageReader reader(file, "jpeg");
    // Only the JPEG decoder: a PNG that merely carries a .jpg name is not taken.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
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
    return QStringLiteral("The file \"%1\" could not be read as a JPEG picture.").arg(QFileInfo(file).fileName());
}

} // namespace UserPicture
