#include "display/QrPicture.h"

#include <QPainter>

namespace {

constexpr int quietModules = 4;

int modulesAcross(const QrCode &code)
{
    return code.size() + 2 * quietModules;
}

} // namespace

QRect qrPictureRect(const QRect &box, const QrCode &code)
{
    if (code.isEmpty())
        return {};
    const int across = modulesAcross(code);
    const int side = std::min(box.width(), box.height());
    // Whole pixels per module; a code whose modules would be smaller than a pixel cannot be read, and is left out.
    const int module = side / across;
    if (module < 1)
        return {};
    const int length = module * across;
    return QRect(box.x() + (box.width() - length) / 2, box.y() + (box.height() - length) / 2, length, length);
}

void paintQrPicture(QPainter &painter, const QRect &box, const QrCode &code)
{
    const QRect square = qrPictureRect(box, code);
    if (square.isEmpty())
        return;
    const int module = square.width() / modulesAcross(code);
    const QPoint origin = square.topLeft() + QPoint(quietModules * module, quietModules * module);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(square, Qt::white);
    for (int y = 0; y < code.size(); ++y) {
        // One rectangle for each run of dark modules in a row.
        for (int x = 0; x < code.size();) {
            if (!code.isDark(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < code.size() && code.isDark(x, y))
                ++x;
            painter.fillRect(QRect(origin + QPoint(start * module, y * module), QSize((x - start) * module, module)),
                             Qt::black);
        }
    }
    painter.restore();
}
