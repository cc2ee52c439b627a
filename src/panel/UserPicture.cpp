#include "panel/UserPicture.h"

#include "sheet/SheetGeometry.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace {

// Whether the JPEG data goes on to its end-of-image marker. Qt decodes a cut-off file without complaint
// (grey below the cut), so the marker is looked for: the segments before the picture's first scan are
// stepped over, since an embedded thumbnail carries markers of its own, and inside the scans a marker byte
// cannot occur by chance.
bool reachesEndOfImage(const QByteArray &data)
{
    qsizetype at = 2; // after the start-of-image marker
    while (at + 4 <= data.size()) {
        if (uchar(data[at]) != 0xFF)
            return false;
        const uchar marker = uchar(data[at + 1]);
        if (marker == 0xFF) { // fill byte before a marker
            ++at;
            continue;
        }
        const qsizetype segment = 2 + ((uchar(data[at + 2]) << 8) | uchar(data[at + 3]));
        if (marker == 0xDA) // start of scan
            return data.indexOf(QByteArrayView("\xFF\xD9", 2), at + segment) >= 0;
        at += segment;
    }
    return false;
}

} // namespace

namespace UserPicture {

QImage readJpeg(const QString &file)
{
    // Only a regular file: opening a FIFO would block the program, and a device could be read forever.
    if (!QFileInfo(file).isFile())
        return {};
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return {};
    QByteArray data = input.readAll();
    if (!reachesEndOfImage(data))
        return {};
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "jpeg");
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
