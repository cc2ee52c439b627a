#include "Backgrounds.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Backgrounds {

namespace {

QImage blank()
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A soft wash from top to bottom with large, faint light spots, like paper seen under a window.
QImage tintedPaper(const QColor &top, const QColor &bottom, quint32 seed)
{
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wash(0, 0, Width * 0.3, Height);
    wash.setColorAt(0, top);
    wash.setColorAt(1, bottom);
    p.fillRect(image.rect(), wash);

    QRandomGenerator random(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 16; ++i) {
        const QPointF c(random.bounded(Width), random.bounded(Height));
        const qreal r = 60 + random.bounded(140);
        QRadialGradient spot(c, r);
        spot.setColorAt(0, QColor(255, 255, 255, 70));
        spot.setColorAt(0.7, QColor(255, 255, 255, 30));
        spot.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(spot);
        p.drawEllipse(c, r, r);
    }
    return image;
}

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

} // namespace

QImage white()
{
    return blank();
}

QImage green()
{
    return tintedPaper(QColor(0xe2, 0xf3, 0xd6), QColor(0xbc, 0xe0, 0xa4), 7);
}

QImage blue()
{
    return tintedPaper(QColor(0xdc, 0xec, 0xfb), QColor(0xb0, 0xd0, 0xf0), 11);
}

// A shaded height field: a slow swell of crossing waves, and rings spreading from a few drops.
QImage water()
{
    struct Wave {
        qreal length, angle, amplitude, phase;
    };
    const Wave swell[] = {{260, 0.35, 1.0, 0.0}, {190, 1.9, 0.7, 1.3}, {120, 2.6, 0.45, 2.1}, {85, 0.9, 0.3, 0.4},
                          {60, 2.2, 0.18, 4.0},  {47, 0.1, 0.1, 3.3},  {40, 1.2, 0.1, 2.5},   {31, 2.9, 0.08, 0.7}};
    // Each drop's rings form a band that has travelled `radius` from where it fell.
    struct Drop {
        qreal x, y, radius, width, amplitude;
    };
    const Drop drops[] = {
        {150, 200, 95, 55, 1.0}, {430, 540, 120, 60, 1.0}, {420, 120, 55, 35, 0.7}, {110, 640, 60, 35, 0.6}};
    const qreal rippleLength = 24;

    // Slope of the surface along x plus along y: the light comes from the upper left.
    auto slope = [&](qreal x, qreal y) {
        qreal s = 0;
        for (const Wave &w : swell) {
            const qreal k = 2 * std::numbers::pi / w.length;
            const qreal kx = k * std::cos(w.angle), ky = k * std::sin(w.angle);
            s += w.amplitude * 14 * (kx + ky) * std::cos(kx * x + ky * y + w.phase);
        }
        for (const Drop &d : drops) {
            const qreal r = std::hypot(x - d.x, y - d.y) + 1e-6;
            const qreal band = std::exp(-std::pow((r - d.radius) / d.width, 2));
            const qreal k = 2 * std::numbers::pi / rippleLength;
            const qreal radial = d.amplitude * 3.2 * band * k * std::cos(k * r);
            s += radial * ((x - d.x) + (y - d.y)) / r;
        }
        return s;
    };

    const QColor deep(0xa8, 0xd4, 0xec), shallow(0xdc, 0xf1, 0xfb), glint(0xfa, 0xfe, 0xff);
    QImage image(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < Width; ++x) {
            const qreal light = 0.5 + 0.5 * std::tanh(-0.9 * slope(x, y));
            const qreal distance = 0.18 * y / Height; // deeper, bluer water towards the foot of the page
            QColor c = mix(deep, shallow, light * 0.9 + 0.1 - distance);
            if (light > 0.82)
                c = mix(c, glint, (light - 0.82) * 4);
            line[x] = c.rgb();
        }
    }
    return image;
}

// Overlapping translucent pastel circles over a soft wash, with a flowing silk ribbon and a few swirls.
QImage artistic()
{
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wash(0, 0, Width, Height);
    wash.setColorAt(0, QColor(0xfe, 0xf9, 0xf1));
    wash.setColorAt(1, QColor(0xf6, 0xf1, 0xfb));
    p.fillRect(image.rect(), wash);

    const QColor pastels[] = {QColor(0xf6, 0xa8, 0x7c), QColor(0xb0, 0x98, 0xec), QColor(0x88, 0xd8, 0xb0),
                              QColor(0x8c, 0xc0, 0xf4), QColor(0xf4, 0x96, 0xb8), QColor(0xf4, 0xcc, 0x6c)};
    QRandomGenerator random(23);

    // Depth: large blurred blots.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        const QPointF c(random.bounded(Width), random.bounded(Height));
        const qreal r = 90 + random.bounded(90);
        QColor colour = pastels[(i * 5) % std::size(pastels)];
        QRadialGradient blot(c, r);
        colour.setAlpha(70);
        blot.setColorAt(0, colour);
        colour.setAlpha(0);
        blot.setColorAt(1, colour);
        p.setBrush(blot);
        p.drawEllipse(c, r, r);
    }

    // A silk ribbon across the page: a band between two curves, lighter at its crest.
    auto ribbon = [&](QPointF a, QPointF c1, QPointF c2, QPointF b, qreal thickness, const QColor &colour) {
        QPainterPath path;
        path.moveTo(a);
        path.cubicTo(c1, c2, b);
        const QPointF shift(0, thickness);
        path.lineTo(b + shift * 0.4);
        path.cubicTo(c2 + shift * 1.4, c1 + shift * 0.6, a + shift);
        path.closeSubpath();
        QLinearGradient shade(a, b);
        QColor c = colour;
        c.setAlpha(40);
        shade.setColorAt(0, c);
        c.setAlpha(95);
        shade.setColorAt(0.5, c);
        c.setAlpha(35);
        shade.setColorAt(1, c);
        p.setPen(QPen(colour.darker(115), 1.2));
        p.setBrush(shade);
        p.drawPath(path);
    };
    ribbon({-20, 250}, {180, 60}, {330, 520}, {Width + 20.0, 300}, 46, QColor(0xe4, 0xa8, 0xc8));
    ribbon({-20, 600}, {200, 470}, {360, 760}, {Width + 20.0, 560}, 34, QColor(0xa8, 0xc4, 0xea));

    // Crisp bubbles: translucent discs whose overlaps mix, each with a fine rim.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        const QPointF c(random.bounded(-20, Width + 20), random.bounded(-20, Height + 20));
        const qreal r = 14 + random.bounded(70);
        QColor colour = pastels[i % std::size(pastels)];
        colour.setAlpha(64);
        QColor rim = colour.darker(112);
        rim.setAlpha(110);
        p.setPen(QPen(rim, 1.4));
        p.setBrush(colour);
        p.drawEllipse(c, r, r);
    }

    // Swirls: loose spirals in a muted plum.
    auto swirl = [&](QPointF centre, qreal turns, qreal growth, qreal start) {
        QPainterPath path;
        for (int i = 0; i <= 240; ++i) {
            const qreal t = turns * 2 * std::numbers::pi * i / 240;
            const qreal r = growth * t;
            const QPointF pt = centre + QPointF(r * std::cos(t + start), r * std::sin(t + start));
            i ? path.lineTo(pt) : path.moveTo(pt);
        }
        p.setPen(QPen(QColor(0xa0, 0x78, 0xa8, 120), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    };
    // Only where the cards, letters and titles leave the paper free: corners and the gutter between cards.
    swirl({42, 38}, 2.2, 2.4, 0.0);
    swirl({533, 38}, 2.2, 2.4, 2.0);
    swirl({288, 292}, 2.0, 1.2, 4.0);
    swirl({60, 729}, 2.0, 1.5, 1.0);
    swirl({515, 729}, 2.0, 1.5, 3.0);
    return image;
}

} // namespace Backgrounds
