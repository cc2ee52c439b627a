#include "room/QrCode.h"

#include <qrencode.h>

#include <memory>

QrCode::QrCode(QByteArrayView text)
{
    if (text.isEmpty())
        return;
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(static_cast<int>(text.size()), reinterpret_cast<const unsigned char *>(text.data()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    if (!code)
        return;
    width = code->width;
    dark.resize(static_cast<size_t>(width) * static_cast<size_t>(width));
    // Bit 0 of each byte is the module's colour; the other bits say what part of the code it belongs to.
    for (size_t i = 0; i < dark.size(); ++i)
        dark[i] = (code->data[i] & 1) != 0;
}

bool QrCode::isDark(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= width)
        return false;
    return dark[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}
