/*
 * Draws the program's icon at any size. draw returns a fixed pixel picture for sizes up to 16 and
 * paints larger ones through paint, which works on any QPainter. paint lays out a rounded card
 * with a header band and a five by five grid, marks the diagonal cells and puts a star in the
 * middle cell. From 48 pixels it narrows the card and adds a ball in the lower right corner, and
 * from 128 it writes a letter over each column. The colours below are shared by the pixel table
 * and the painted icon.
 */
#include "AppIcon.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

namespace AppIcon {

namespace {

const QColor Border(0x27, 0x40, 0x6e);
const QColor Header(0x2a, 0x64, 0xc8);
const QColor GridLine(0x9f, 0xb3, 0xd1);
const QColor Mark(0xd8, 0x28, 0x3a);
const QColor Star(0xf2, 0xb2, 0x1c);

// At 16 pixels only hand-placed pixels stay crisp: five columns, four rows, marks on the diagonal.
QImage pixelIcon16()
{
    static const std::array<const char *, 16> rows = {
        ".kkkkkkkkkkkkkk.", "kbbbbbbbbbbbbbbk", "kbbbbbbbbbbbbbbk", "kllllllllllllllk",
        "krrlwwlwwlwwlwwk", "krrlwwlwwlwwlwwk", "kllllllllllllllk", "kwwlrrlwwlwwlwwk",
        "kwwlrrlwwlwwlwwk", "kllllllllllllllk", "kwwlwwlyylwwlwwk", "kwwlwwlyylwwlwwk",
        "kllllllllllllllk", "kwwlwwlwwlrrlwwk", "kwwlwwlwwlrrlwwk", ".kkkkkkkkkkkkkk."};
    QImage image(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Any character the switch does not list, such as '.', leaves its pixel transparent.
            QColor c = Qt::transparent;
            switch (rows[y][x]) {
            case 'k':
                c = Border;
                break;
            case 'b':
                c = Header;
                break;
            case 'l':
                c = GridLine;
                break;
            case 'w':
                c = Qt::white;
                break;
            case 'r':
                c = Mark;
                break;
            case 'y':
                c = Star;
                break;
            }
            image.setPixelColor(x, y, c);
        }
    }
    return image;
}

// Ten points alternate between the outer radius and 0.45 of it, 36 degrees apart, starting
// straight above the centre at minus 90 degrees. With outer 10, the first point is 10 above the
// centre and the second lies 4.5 out at minus 54 degrees.
QPainterPath star(QPointF centre, qreal outer)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? outer * 0.45 : outer;
        const qreal a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF p = centre + QPointF(r * std::cos(a), r * std::sin(a));
        i ? path.lineTo(p) : path.moveTo(p);
    }
    path.closeSubpath();
    return path;
}

void drawBall(QPainter &p, int size)
{
    // The centre sits at 0.755 of the size and the radius is 0.225, so the ball reaches 0.98 of
    // the size; at 64 pixels that is a centre of 48.3 and a radius of 14.4.
    const QPointF c(size * 0.755, size * 0.755);
    const qreal r = size * 0.225;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    // The dark translucent disc is drawn first and slightly down and right, so the ball covers all
    // but its lower right rim.
    p.drawEllipse(c + QPointF(size * 0.015, size * 0.02), r, r);

    QRadialGradient shine(c - QPointF(r * 0.4, r * 0.45), r * 1.5);
    shine.setColorAt(0, QColor(0xff, 0x8a, 0x7a));
    shine.setColorAt(0.45, QColor(0xe0, 0x2c, 0x2c));
    shine.setColorAt(1, QColor(0x96, 0x10, 0x18));
    // The outline grows with the size but never drops below one pixel.
    p.setPen(QPen(QColor(0x6e, 0x0a, 0x10), std::max(1.0, size / 48.0)));
    p.setBrush(shine);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c, r * 0.58, r * 0.58);

    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(qRound(r * 0.85));
    p.setFont(font);
    p.setPen(QColor(0x1e, 0x1e, 0x28));
    p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QStringLiteral("B"));
}

} // namespace

void paint(QPainter &p, int size)
{
    const bool withBall = size >= 48;
    const int border = std::max(1, size / 48);
    const int margin = withBall ? std::max(1, size / 32) : 0;
    // With the ball, the card takes 86 by 90 hundredths of the icon, less a margin on each side;
    // at 64 pixels the margin is 2 and the card is 51 by 53 at (2, 2). Without it, the card fills
    // the square.
    const QRect card(margin, margin, (withBall ? size * 86 / 100 : size) - 2 * margin,
                     (withBall ? size * 90 / 100 : size) - 2 * margin);
    const qreal radius = size / 14.0;

    QPainterPath outline;
    outline.addRoundedRect(QRectF(card), radius, radius);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Border);
    p.drawPath(outline);

    // Everything inside the border lies on whole pixels so the grid stays sharp at every size. Fills are cut
    // to the rounded inside as paths rather than by a clip, which the SVG writer does not keep.
    const QRect inner = card.adjusted(border, border, -border, -border);
    QPainterPath innerPath;
    innerPath.addRoundedRect(QRectF(inner), radius - border, radius - border);
    auto fillInside = [&](const QRect &rect, const QColor &colour) {
        QPainterPath area;
        area.addRect(QRectF(rect));
        p.fillPath(innerPath.intersected(area), colour);
    };
    const int headerHeight = std::max(3, size * 18 / 100);
    // The whole inside takes the grid line colour first, so the white cells drawn over it leave
    // the lines as the gaps between them.
    p.fillPath(innerPath, GridLine);
    fillInside(QRect(inner.left(), inner.top(), inner.width(), headerHeight), Header);

    const int line = std::max(1, size / 64);
    const QRect grid(inner.left(), inner.top() + headerHeight + line, inner.width(),
                     inner.height() - headerHeight - line);
    // Spreads the length plus one line over five columns by integer division. With a width of 49
    // and a line of 1, edges fall every 10 pixels, each cell is 9 wide, and the last cell ends on
    // the grid's last pixel.
    auto edge = [&](int from, int length, int i) { return from + (length + line) * i / 5; };
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5; ++col) {
            const QRect cell(QPoint(edge(grid.left(), grid.width(), col), edge(grid.top(), grid.height(), row)),
                             QPoint(edge(grid.left(), grid.width(), col + 1) - line - 1,
                                    edge(grid.top(), grid.height(), row + 1) - line - 1));
            fillInside(cell, Qt::white);
            const QPointF centre = QRectF(cell).center() + QPointF(0.5, 0.5);
            const qreal markRadius = std::min(cell.width(), cell.height()) * 0.36;
            // The middle cell is tested first because it also lies on the diagonal and would
            // otherwise get a mark.
            if (row == 2 && col == 2) {
                p.setPen(Qt::NoPen);
                p.setBrush(Star);
                if (size >= 48)
                    p.drawPath(star(centre, markRadius * 1.25));
                else
                    p.fillRect(cell, Star);
            } else if (row == col) {
                if (size >= 48) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(Mark);
                    p.drawEllipse(centre, markRadius, markRadius);
                } else {
                    // Small icons fill the whole cell, cut to the rounded inside.
                    fillInside(cell, Mark);
                }
            }
        }
    }

    if (size >= 128) {
        QFont font("DejaVu Sans");
        font.setBold(true);
        // Each letter is 70 hundredths of the header's height and is centred between its column's
        // edges.
        font.setPixelSize(headerHeight * 7 / 10);
        p.setFont(font);
        p.setPen(Qt::white);
        const QString letters = QStringLiteral("BINGO");
        for (int col = 0; col < 5; ++col) {
            const int left = edge(grid.left(), grid.width(), col);
            const int right = edge(grid.left(), grid.width(), col + 1) - line;
            p.drawText(QRect(left, inner.top(), right - left, headerHeight), Qt::AlignCenter, letters.mid(col, 1));
        }
    }

    if (withBall)
        drawBall(p, size);
}

QImage draw(int size)
{
    // Every size up to 16 gets the fixed 16 by 16 picture, so asking for 8 still returns 16
    // pixels.
    if (size <= 16)
        return pixelIcon16();

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // The rounded corners, and with the ball the area beside the card, are never painted, so they
    // must start transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    paint(p, size);
    return image;
}

} // namespace AppIcon
