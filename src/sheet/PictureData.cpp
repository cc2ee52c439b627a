#include "sheet/PictureData.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

namespace {

const QByteArray JpegStart("\xFF\xD8", 2);
const QByteArray PngSignature("\x89PNG\r\n\x1A\n", 8);

// Whether the JPEG data goes on to its end-of-image marker. The segments before the picture's first scan are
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

// Whether the PNG data's chunks, each stepped over by its length, lead to the end chunk.
bool reachesEndChunk(const QByteArray &data)
{
    qsizetype at = PngSignature.size();
    while (at + 12 <= data.size()) {
        if (data.sliced(at + 4, 4) == "IEND")
            return true;
        at += 12 + qsizetype(qFromBigEndian<quint32>(data.constData() + at)); // length, type, data, CRC
    }
    return false;
}

QImage decode(QByteArray &data, const char *format, int longestSide)
{
    QBuffer buffer(&data);
    QImageReader reader(&buffer, format);
    // Only the named decoder: a PNG that merely carries a .jpg name is not taken for a JPEG.
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (longestSide > 0 && size.isValid() && std::max(size.width(), size.height()) > longestSide)
        reader.setScaledSize(size.scaled(longestSide, longestSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return reader.read();
}

} // namespace

namespace PictureData {

bool isJpegOrPng(const QByteArray &data)
{
    return data.startsWith(JpegStart) || data.startsWith(PngSignature);
}

QImage decodeJpeg(QByteArray data)
{
    return data.startsWith(JpegStart) && reachesEndOfImage(data) ? decode(data, "jpeg", 0) : QImage();
}

QImage decodePicture(QByteArray data, int longestSide)
{
    if (data.startsWith(JpegStart))
        return reachesEndOfImage(data) ? decode(data, "jpeg", longestSide) : QImage();
    if (data.startsWith(PngSignature))
        return reachesEndChunk(data) ? decode(data, "png", longestSide) : QImage();
    return {};
}

} // namespace PictureData
