#pragma once
// The join address as a QR code (libqrencode): a square of dark and light modules, to be painted wherever the
// code is shown (display/QrPicture.h paints it).

#include <QByteArrayView>

#include <vector>

class QrCode
{
public:
    // The code of `text` (bytes, UTF-8 for an address), with medium error correction so a phone still reads it
    // from the back of a hall; empty when it cannot be made (a text too long for any QR code).
    explicit QrCode(QByteArrayView text);

    bool isEmpty() const { return width == 0; }
    // Modules on a side, without the quiet zone of four light modules a reader needs around it.
    int size() const { return width; }
    bool isDark(int x, int y) const;

private:
    int width = 0;
    std::vector<bool> dark; // row by row
};
