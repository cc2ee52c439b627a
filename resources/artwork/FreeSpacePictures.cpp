/*
 * Paints each free-space picture as a separate image. Every public function makes an Ink::Canvas
 * of size Side, takes its painter, draws on coordinates centred on x = 50 and running to about
 * 100, and returns canvas.finish(). Shapes are painted back to front, so the order of steps
 * decides what covers what. Many outlines are stroked a second time after a fill or clip has
 * painted over part of them. Pen and brush carry over from one step to the next on the shared
 * painter, and save and restore bracket each translate, rotate or clip so that these do not pile
 * up.
 */
#include "FreeSpacePictures.h"

#include "Ink.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace FreeSpace {

namespace {

// Closed teardrop whose tip is 13 above baseY and whose base point is baseY. The two cubics mirror
// each other about x, so the flame stays within 4.5 of x; with baseY 24.5 it runs from y 11.5 to
// 24.5.
QPainterPath candleFlame(qreal x, qreal baseY)
{
    QPainterPath flame;
    flame.moveTo(x, baseY - 13);
    flame.cubicTo(x + 2, baseY - 8, x + 4.5, baseY - 4, x, baseY);
    flame.cubicTo(x - 4.5, baseY - 4, x - 2, baseY - 8, x, baseY - 13);
    return flame;
}

// One striped candle centred on x: a 6-wide body from y 26 to 50, then a soft glow and the flame,
// whose base at 24.5 leaves a small gap above the body's top.
void drawCandle(QPainter &p, qreal x, const QColor &stripe)
{
    const QColor ink(0x5a, 0x2e, 0x3a);
    const QRectF body(x - 3, 26, 6, 24);
    p.setPen(Ink::outline(ink, 1.6));
    p.setBrush(Qt::white);
    p.drawRect(body);
    // The save comes after the outline pen and white brush are set, so restore brings them back
    // and drops the clip and the stripe pen in one step.
    p.save();
    p.setClipRect(body);
    p.setPen(QPen(stripe, 2.6));
    // Six stripes at y 22, 28 … 52, each rising 4 across 8 units; they run past the body's edges
    // and the clip trims them to it.
    for (qreal y = 22; y < 54; y += 6)
        p.drawLine(QPointF(x - 4, y + 4), QPointF(x + 4, y));
    p.restore();
    // The stripes covered the inner half of the first outline, so the body is stroked again with
    // the restored pen and no fill.
    p.setBrush(Qt::NoBrush);
    p.drawRect(body);

    // Drawn before the flame so the flame sits on top of its glow.
    QRadialGradient glow(x, 17, 10);
    glow.setColorAt(0, QColor(255, 214, 90, 150));
    glow.setColorAt(1, QColor(255, 214, 90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(x, 17), 10, 10);

    // Vertical gradient from orange at the tip to yellow at the base, spanning the flame's height.
    QLinearGradient fire(0, 11, 0, 24);
    fire.setColorAt(0, QColor(0xff, 0x8a, 0x1e));
    fire.setColorAt(1, QColor(0xff, 0xd8, 0x3a));
    p.setPen(Ink::outline(QColor(0xc2, 0x4a, 0x0c), 1.2));
    p.setBrush(fire);
    p.drawPath(candleFlame(x, 24.5));
}

} // namespace

QImage birthdayCake()
{
    // Layers go plate, sponge, cream band, icing, sprinkles, and candles last, so the candles
    // stand in front of the icing.
    Ink::Canvas canvas(Side);
    QPainter &p = canvas.painter();
    const QColor ink(0x5a, 0x2e, 0x3a);

    // Plate.
    p.setPen(Ink::outline(QColor(0x55, 0x66, 0x80)));
    p.setBrush(QColor(0xdc, 0xe6, 0xf2));
    p.drawEllipse(QPointF(50, 86), 44, 9);

    // Sponge: a cylinder seen slightly from above.
    QPainterPath side;
    // Left edge down, then the lower half of an ellipse across the bottom, then up the right edge.
    // arcTo from 180 degrees sweeping 180 passes through 270, which is the bottom in Qt's angles.
    // The straight top edge is later hidden under the icing.
    side.moveTo(14, 54);
    side.lineTo(14, 80);
    side.arcTo(QRectF(14, 72, 72, 16), 180, 180);
    side.lineTo(86, 54);
    side.closeSubpath();
    p.setPen(Ink::outline(ink));
    p.setBrush(Ink::sideShade(14, 86, QColor(0xf9, 0x9c, 0xbf), QColor(0xd8, 0x5a, 0x8a)));
    p.drawPath(side);

    // A cream band through the middle of the cake.
    p.save();
    // The band path starts at x 10 and reaches x 90, wider than the sponge, and the clip cuts it
    // back to the sponge's outline.
    p.setClipPath(side);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xf3, 0xd6));
    QPainterPath band;
    // Two lower half-ellipses 6 apart make a stripe that curves with the cylinder: from 66 to 72
    // at the sides and from 72 to 78 in the middle.
    band.moveTo(10, 66);
    band.arcTo(QRectF(14, 60, 72, 12), 180, 180);
    band.lineTo(90, 72);
    band.arcTo(QRectF(14, 66, 72, 12), 0, -180);
    band.closeSubpath();
    p.drawPath(band);
    p.restore();
    // The band covered the inside of the sponge outline, so the side is stroked again without
    // fill.
    p.setPen(Ink::outline(ink));
    p.setBrush(Qt::NoBrush);
    p.drawPath(side);

    // Icing on top with drips running over the edge.
    QPainterPath icing;
    // Traces the lower rim of the top ellipse, goes down the right side, then through the drips
    // from right to left; that is why the drips are listed by falling x.
    icing.moveTo(14, 54);
    icing.arcTo(QRectF(14, 46, 72, 16), 180, 180);
    const qreal drips[][3] = {{78, 68, 3.2}, {64, 72, 3.4}, {48, 66, 3.2}, {32, 71, 3.4}, {20, 64, 3.0}};
    icing.lineTo(86, 58);
    // Each drip is a curve down to its right side, a half circle of radius r whose lowest point is
    // bottom, and a curve back to y 61 five units further left. For {78, 68, 3.2} that reaches
    // (81.2, 64.8), rounds under through y 68 to (74.8, 64.8), and returns to (69.8, 61).
    for (const auto &d : drips) {
        const qreal x = d[0], bottom = d[1], r = d[2];
        icing.quadTo(x + r + 2, 61, x + r, bottom - r);
        icing.arcTo(QRectF(x - r, bottom - 2 * r, 2 * r, 2 * r), 0, -180);
        icing.quadTo(x - r - 2, 61, x - r - 5, 61);
    }
    icing.lineTo(14, 58);
    icing.closeSubpath();
    p.setPen(Ink::outline(ink));
    p.setBrush(QColor(0xff, 0xfb, 0xf2));
    p.drawPath(icing);
    // The full top ellipse is filled and outlined over the icing body to give the cake its flat
    // top face and rim.
    p.setBrush(QColor(0xff, 0xfb, 0xf2));
    p.drawEllipse(QRectF(14, 46, 72, 16));

    // Sprinkles on the top.
    const struct {
        // Position, rotation in degrees, and colour of one sprinkle.
        qreal x, y, a;
        QColor c;
    } sprinkles[] = {{24, 53, 20, QColor(0x3a, 0x9b, 0xe0)}, {34, 50, -30, QColor(0xf2, 0xb4, 0x1c)},
                     {42, 57, 60, QColor(0x46, 0xb8, 0x5c)}, {58, 57, -10, QColor(0xe6, 0x3c, 0x6a)},
                     {70, 50, 40, QColor(0x46, 0xb8, 0x5c)}, {77, 55, -50, QColor(0x3a, 0x9b, 0xe0)},
                     {30, 57, 80, QColor(0xe6, 0x3c, 0x6a)}, {65, 53, 15, QColor(0xf2, 0xb4, 0x1c)}};
    // Each sprinkle is a 3.2-long round-capped dash drawn after moving and rotating the painter to
    // it; restore undoes the transform before the next one.
    for (const auto &s : sprinkles) {
        p.save();
        p.translate(s.x, s.y);
        p.rotate(s.a);
        p.setPen(QPen(s.c, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-1.6, 0), QPointF(1.6, 0));
        p.restore();
    }

    // Candle bodies run from y 26 to 50, ending inside the icing's top face, which spans y 46 to
    // 62, so they look planted in it.
    drawCandle(p, 34, QColor(0x3a, 0x8f, 0xe0));
    drawCandle(p, 50, QColor(0xf2, 0xa4, 0x1c));
    drawCandle(p, 66, QColor(0x3f, 0xb0, 0x5a));
    return canvas.finish();
}

QImage toy()
{
    // Parts are drawn back to front: arms, body, belly, feet, then ears under the head, head,
    // muzzle, and face.
    Ink::Canvas canvas(Side);
    QPainter &p = canvas.painter();
    const QColor ink(0x4a, 0x2c, 0x14);
    const QColor fur(0xc0, 0x84, 0x4a);
    const QColor furDark(0x95, 0x5e, 0x2c);
    const QColor pad(0xf1, 0xd2, 0xa8);
    // This outline pen stays in force for every fur shape until the face.
    p.setPen(Ink::outline(ink));

    // Radial fill whose centre is shifted up and left by 0.35r and 0.4r, with radius 1.4r, so each
    // round part looks lit from the upper left. For the arm at (22, 68) with r 9, the light centre
    // is (18.85, 64.4) and the gradient reaches 12.6.
    auto furBrush = [&](QPointF centre, qreal r) {
        QRadialGradient g(centre - QPointF(r * 0.35, r * 0.4), r * 1.4);
        g.setColorAt(0, fur.lighter(118));
        g.setColorAt(0.6, fur);
        g.setColorAt(1, furDark);
        return g;
    };

    // Arms and legs behind the body.
    p.setBrush(furBrush({22, 68}, 9));
    p.drawEllipse(QPointF(22, 68), 8.5, 11);
    p.setBrush(furBrush({78, 68}, 9));
    p.drawEllipse(QPointF(78, 68), 8.5, 11);
    p.setBrush(furBrush({50, 76}, 22));
    p.drawEllipse(QPointF(50, 76), 22, 19);
    p.setBrush(pad);
    p.drawEllipse(QPointF(50, 79), 11, 10);
    for (qreal x : {31.0, 69.0}) {
        p.setBrush(furBrush({x, 88}, 11));
        p.drawEllipse(QPointF(x, 88), 11, 9.5);
        p.setBrush(pad);
        p.drawEllipse(QPointF(x, 89), 6, 5.5);
    }

    // Head with ears.
    for (qreal x : {27.0, 73.0}) {
        p.setBrush(furBrush({x, 17}, 10));
        p.drawEllipse(QPointF(x, 17), 10, 10);
        p.setBrush(pad);
        p.drawEllipse(QPointF(x, 18), 5, 5);
    }
    p.setBrush(furBrush({50, 36}, 25));
    p.drawEllipse(QPointF(50, 36), 25, 23);
    p.setBrush(pad);
    p.drawEllipse(QPointF(50, 45), 11.5, 9);

    // Face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x18, 0x0c));
    p.drawEllipse(QPointF(40, 32), 3.6, 4.0);
    p.drawEllipse(QPointF(60, 32), 3.6, 4.0);
    p.drawEllipse(QPointF(50, 41.5), 5, 3.6);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(39, 30.8), 1.2, 1.2);
    p.drawEllipse(QPointF(59, 30.8), 1.2, 1.2);
    p.setPen(Ink::outline(QColor(0x2a, 0x18, 0x0c), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(50, 44.5), QPointF(50, 48));
    // Qt arc angles are in sixteenths of a degree. The arcs run 180 to 280 and 260 to 360 degrees
    // on neighbouring 6-unit squares, so they dip below the end of the nose line and meet near x
    // 50 as a two-lobed mouth.
    p.drawArc(QRectF(44, 44, 6, 6), 180 * 16, 100 * 16);
    p.drawArc(QRectF(50, 44, 6, 6), 260 * 16, 100 * 16);

    // Red bow tie at the neck.
    QPainterPath bow;
    // Two closed loops, each a straight edge from the knot and a bulging outer curve, joined at
    // (50, 60); the knot circle drawn afterwards covers where they meet.
    bow.moveTo(50, 60);
    bow.lineTo(38, 54);
    bow.quadTo(35, 60, 38, 66);
    bow.closeSubpath();
    bow.moveTo(50, 60);
    bow.lineTo(62, 54);
    bow.quadTo(65, 60, 62, 66);
    bow.closeSubpath();
    p.setPen(Ink::outline(QColor(0x7a, 0x10, 0x18), 1.8));
    p.setBrush(QColor(0xe0, 0x2a, 0x36));
    p.drawPath(bow);
    p.drawEllipse(QPointF(50, 60), 3.6, 3.6);
    return canvas.finish();
}

QImage flower()
{
    Ink::Canvas canvas(Side);
    QPainter &p = canvas.painter();
    const QColor leafInk(0x1e, 0x5a, 0x22);
    const QPointF centre(50, 40);

    // Stem and leaves.
    QPainterPath stem;
    // The stem is stroked twice, wide and dark then narrow and light, leaving a dark edge 1.65
    // wide on each side of the light core.
    stem.moveTo(50, 60);
    stem.cubicTo(52, 74, 47, 86, 50, 98);
    p.setPen(QPen(leafInk, 6.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    p.setPen(QPen(QColor(0x4c, 0xa8, 0x3c), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    // Each leaf is built pointing along +x from its base and placed by translate and rotate.
    // Positive angles turn clockwise on screen, so -28 tilts one leaf up to the right and 208
    // tilts the other up to the left.
    auto leaf = [&](qreal angle, QPointF base) {
        p.save();
        p.translate(base);
        p.rotate(angle);
        QPainterPath shape;
        shape.moveTo(0, 0);
        shape.cubicTo(8, -9, 20, -8, 26, 0);
        shape.cubicTo(20, 8, 8, 9, 0, 0);
        QLinearGradient g(0, -8, 0, 8);
        g.setColorAt(0, QColor(0x7c, 0xcc, 0x5a));
        g.setColorAt(1, QColor(0x3a, 0x8e, 0x34));
        p.setPen(Ink::outline(leafInk));
        p.setBrush(g);
        p.drawPath(shape);
        p.setPen(Ink::outline(leafInk, 1.2));
        p.drawLine(QPointF(2, 0), QPointF(20, 0));
        p.restore();
    };
    leaf(-28, {50.5, 82});
    leaf(208, {49.5, 76});

    // Two rings of petals, the back ring darker.
    auto petals = [&](int count, qreal offset, qreal length, qreal width, const QColor &tip, const QColor &base) {
        for (int i = 0; i < count; ++i) {
            p.save();
            p.translate(centre);
            p.rotate(offset + 360.0 * i / count);
            QPainterPath petal;
            petal.moveTo(0, 0);
            petal.cubicTo(width, -length * 0.35, width * 0.9, -length, 0, -length);
            petal.cubicTo(-width * 0.9, -length, -width, -length * 0.35, 0, 0);
            QLinearGradient g(0, 0, 0, -length);
            g.setColorAt(0, base);
            g.setColorAt(1, tip);
            p.setPen(Ink::outline(QColor(0x8a, 0x12, 0x4a)));
            p.setBrush(g);
            p.drawPath(petal);
            p.restore();
        }
    };
    // The back ring is offset by 22.5 degrees, half the 45-degree spacing of eight petals, so its
    // darker, longer petals show between those of the front ring drawn next.
    petals(8, 22.5, 33, 13, QColor(0xd8, 0x3a, 0x86), QColor(0xb0, 0x1c, 0x64));
    petals(8, 0, 31, 12, QColor(0xff, 0x8c, 0xc0), QColor(0xf0, 0x4c, 0x96));

    // The centre's light spot is shifted 3 up and to the left, matching the upper-left light of
    // the fur fills.
    QRadialGradient heart(centre - QPointF(3, 3), 13);
    heart.setColorAt(0, QColor(0xff, 0xe0, 0x5a));
    heart.setColorAt(1, QColor(0xf0, 0x9a, 0x10));
    p.setPen(Ink::outline(QColor(0x8a, 0x4a, 0x08)));
    p.setBrush(heart);
    p.drawEllipse(centre, 10.5, 10.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb0, 0x62, 0x0a));
    // Seven seed dots, evenly spaced on a circle of radius 5.2 inside the 10.5-radius centre.
    for (int i = 0; i < 7; ++i) {
        const qreal a = 2 * std::numbers::pi * i / 7;
        p.drawEllipse(centre + QPointF(5.2 * std::cos(a), 5.2 * std::sin(a)), 1.1, 1.1);
    }
    return canvas.finish();
}

QImage weddingCake()
{
    // Stand first, then tiers from bottom to top, then leaves, roses and rings, so each upper tier
    // covers the top edge of the tier below it.
    Ink::Canvas canvas(Side);
    QPainter &p = canvas.painter();
    const QColor ink(0x7a, 0x66, 0x58);
    const QColor ivory(0xff, 0xfd, 0xf6);
    const QColor ivoryShade(0xe6, 0xdc, 0xc8);

    // Cake stand.
    p.setPen(Ink::outline(QColor(0x6a, 0x72, 0x80)));
    p.setBrush(Ink::sideShade(8, 92, QColor(0xee, 0xf1, 0xf6), QColor(0xa4, 0xae, 0xbe)));
    p.drawRoundedRect(QRectF(8, 88, 84, 6), 3, 3);

    // Each tier reaches one unit below the top of the tier under it, so they overlap rather than
    // leave a gap.
    const QRectF tiers[] = {{16, 64, 68, 25}, {25, 43, 50, 22}, {34, 24, 32, 20}};
    for (const QRectF &tier : tiers) {
        p.setPen(Ink::outline(ink));
        p.setBrush(Ink::sideShade(tier.left(), tier.right(), ivory, ivoryShade));
        p.drawRoundedRect(tier, 2.5, 2.5);
        // A swag of icing and a row of pearls at the foot of each tier.
        p.setPen(Ink::outline(QColor(0xc8, 0xae, 0x96), 1.4));
        p.setBrush(Qt::NoBrush);
        // The swag count is the tier width divided by 11 and rounded down, and the width is shared
        // out evenly: 68 gives 6 swags of about 11.3, 50 gives 4 of 12.5, and 32 gives 2 of 16.
        const int swags = int(tier.width() / 11);
        const qreal swagWidth = tier.width() / swags;
        for (int i = 0; i < swags; ++i)
            p.drawArc(QRectF(tier.left() + i * swagWidth, tier.top() - 5, swagWidth, 12), 200 * 16, 140 * 16);
        p.setPen(Ink::outline(QColor(0xb4, 0xa6, 0x96), 0.8));
        p.setBrush(Qt::white);
        // Pearls are placed every 3.6 from 2.5 inside the left edge while staying more than 1 from
        // the right; on the bottom tier that gives 18 pearls, starting at x 18.5.
        for (qreal x = tier.left() + 2.5; x < tier.right() - 1; x += 3.6)
            p.drawEllipse(QPointF(x, tier.bottom() - 2), 1.5, 1.5);
    }

    // Pink roses cascading down the front.
    auto rose = [&](QPointF c, qreal r) {
        // Each rose is a disc, darker at its centre, with an open 250-degree arc inside that
        // suggests curled petals.
        p.setPen(Ink::outline(QColor(0x9a, 0x2a, 0x52), 1.4));
        QRadialGradient g(c, r);
        g.setColorAt(0, QColor(0xe8, 0x5a, 0x8e));
        g.setColorAt(1, QColor(0xf6, 0xa6, 0xc4));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
        p.setPen(Ink::outline(QColor(0x9a, 0x2a, 0x52), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - r * 0.55, c.y() - r * 0.55, r * 1.1, r * 1.1), 30 * 16, 250 * 16);
    };
    auto leaf = [&](QPointF c, qreal angle) {
        p.save();
        p.translate(c);
        p.rotate(angle);
        p.setPen(Ink::outline(QColor(0x2e, 0x6a, 0x2a), 1.0));
        p.setBrush(QColor(0x6a, 0xb0, 0x4c));
        p.drawEllipse(QPointF(4, 0), 4.5, 2.2);
        p.restore();
    };
    // Leaves are drawn before the roses so each rose covers the base of its leaf.
    leaf({62, 36}, -20);
    leaf({37, 58}, 200);
    leaf({64, 80}, 10);
    rose({60, 35}, 4.5);
    rose({40, 57}, 5);
    rose({49, 61}, 4);
    rose({60, 78}, 5.5);
    rose({70, 82}, 4);

    // Two gold rings on the top.
    p.setBrush(Qt::NoBrush);
    // Each ring is stroked twice on the same circle, dark at 4.6 wide then gold at 2.2 wide,
    // leaving a dark edge 1.2 wide on either side.
    p.setPen(Ink::outline(QColor(0x8a, 0x64, 0x10), 4.6));
    p.drawEllipse(QPointF(45, 14), 7, 7);
    p.drawEllipse(QPointF(55, 14), 7, 7);
    p.setPen(Ink::outline(QColor(0xf4, 0xc8, 0x3c), 2.2));
    p.drawEllipse(QPointF(45, 14), 7, 7);
    p.drawEllipse(QPointF(55, 14), 7, 7);
    return canvas.finish();
}

QImage diamondRing()
{
    Ink::Canvas canvas(Side);
    QPainter &p = canvas.painter();

    // The band, a gold hoop seen slightly from above.
    const QPointF bandCentre(50, 67);
    // The band is a dark 10.5-wide stroke overdrawn by a 6.5-wide gold one on the same ellipse,
    // leaving a 2-wide dark border on each side, plus a thin light arc near the lower left as a
    // highlight.
    p.setBrush(Qt::NoBrush);
    p.setPen(Ink::outline(QColor(0x7a, 0x52, 0x08), 10.5));
    p.drawEllipse(bandCentre, 29, 25);
    QLinearGradient gold(20, 40, 80, 95);
    gold.setColorAt(0, QColor(0xff, 0xe8, 0x8a));
    gold.setColorAt(0.45, QColor(0xf0, 0xb8, 0x2a));
    gold.setColorAt(1, QColor(0xb8, 0x80, 0x12));
    p.setPen(QPen(QBrush(gold), 6.5));
    p.drawEllipse(bandCentre, 29, 25);
    p.setPen(QPen(QColor(255, 248, 210, 200), 1.4));
    p.drawArc(QRectF(bandCentre.x() - 27, bandCentre.y() - 23, 54, 46), 200 * 16, 70 * 16);

    // Setting.
    p.setPen(Ink::outline(QColor(0x7a, 0x52, 0x08), 1.8));
    p.setBrush(gold);
    QPainterPath setting;
    // The setting's top at y 42 matches the top of the band's ellipse (67 − 25), so it rests on
    // the band.
    setting.moveTo(38, 42);
    setting.lineTo(62, 42);
    setting.lineTo(56, 50);
    setting.lineTo(44, 50);
    setting.closeSubpath();
    p.drawPath(setting);

    // The stone: a brilliant cut, crown above the girdle and pavilion below.
    const QColor ink(0x2c, 0x3e, 0x62);
    // Crown facets join the table at y 14 to the girdle at 24, and pavilion facets run from the
    // girdle down to the culet at 48. Lighter fills on the left keep the light coming from the
    // upper left.
    const QPointF tableL(40, 14), tableR(60, 14), girdleL(27, 24), girdleR(73, 24), culet(50, 48);
    const QPointF crownL(33, 24), crownM(50, 24), crownR(67, 24);
    // The helper only sets the fill, so the thin outline set just before applies to every facet.
    auto facet = [&](std::initializer_list<QPointF> pts, const QColor &c) {
        QPolygonF poly(pts);
        p.setBrush(c);
        p.drawPolygon(poly);
    };
    p.setPen(Ink::outline(ink, 1.1));
    facet({tableL, tableR, crownM}, QColor(0xf2, 0xfa, 0xff));
    facet({girdleL, tableL, crownL}, QColor(0xb8, 0xdc, 0xf6));
    facet({tableL, crownM, crownL}, QColor(0xdc, 0xf0, 0xff));
    facet({tableR, crownR, crownM}, QColor(0xa6, 0xcf, 0xf0));
    facet({tableR, girdleR, crownR}, QColor(0x84, 0xb8, 0xe6));
    facet({girdleL, crownL, culet}, QColor(0x9c, 0xcc, 0xf0));
    facet({crownL, crownM, culet}, QColor(0xe6, 0xf6, 0xff));
    facet({crownM, crownR, culet}, QColor(0x8a, 0xc0, 0xec));
    facet({crownR, girdleR, culet}, QColor(0x62, 0xa0, 0xd8));
    // A heavier outline around the whole stone is drawn last, over the facet edges.
    p.setPen(Ink::outline(ink, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({tableL, tableR, girdleR, culet, girdleL}));

    // Sparkles.
    auto sparkle = [&](QPointF c, qreal r) {
        // A four-pointed star: every quadratic uses the centre as its control point, so the sides
        // curve inward between the four tips at distance r.
        QPainterPath star;
        star.moveTo(c.x(), c.y() - r);
        star.quadTo(c.x(), c.y(), c.x() + r, c.y());
        star.quadTo(c.x(), c.y(), c.x(), c.y() + r);
        star.quadTo(c.x(), c.y(), c.x() - r, c.y());
        star.quadTo(c.x(), c.y(), c.x(), c.y() - r);
        p.setPen(Ink::outline(QColor(0x3a, 0x7c, 0xc8), 1.0));
        p.setBrush(QColor(0xff, 0xf6, 0xb0));
        p.drawPath(star);
    };
    sparkle({17, 12}, 7);
    sparkle({84, 10}, 5.5);
    sparkle({83, 36}, 4.5);
    return canvas.finish();
}

QImage cross()
{
    Ink::Canvas canvas(Side);
    QPainter &p = canvas.painter();

    QRadialGradient halo(50, 36, 40);
    halo.setColorAt(0, QColor(0xff, 0xf1, 0xc2));
    halo.setColorAt(0.6, QColor(0xff, 0xf6, 0xdc));
    halo.setColorAt(1, QColor(0xff, 0xff, 0xff));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(50, 36), 40, 40);

    QPainterPath shape;
    // The two bars are joined under the winding rule and simplified into one contour, so the
    // outline does not cross the middle where the bars overlap.
    shape.setFillRule(Qt::WindingFill);
    shape.addRect(41, 6, 18, 89);
    shape.addRect(19, 25, 62, 17);
    shape = shape.simplified();

    QLinearGradient gold(20, 6, 80, 95);
    gold.setColorAt(0, QColor(0xff, 0xe2, 0x7a));
    gold.setColorAt(0.5, QColor(0xe8, 0xae, 0x2c));
    gold.setColorAt(1, QColor(0xb0, 0x76, 0x10));
    p.setPen(Ink::outline(QColor(0x6e, 0x48, 0x06), 2.6));
    p.setBrush(gold);
    p.drawPath(shape);

    // An inner bevel line gives the metal some depth.
    QPainterPath inner;
    inner.setFillRule(Qt::WindingFill);
    // The bevel rectangles are the bars inset by 4.5 on every side; for example, 41, 6, 18, 89
    // becomes 45.5, 10.5, 9, 80. The miter join keeps their corners square.
    inner.addRect(45.5, 10.5, 9, 80);
    inner.addRect(23.5, 29.5, 53, 8);
    p.setPen(QPen(QColor(255, 246, 200, 210), 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(inner.simplified());
    return canvas.finish();
}

QImage baby()
{
    Ink::Canvas canvas(Side);
    QPainter &p = canvas.painter();
    const QColor ink(0x6a, 0x3a, 0x2e);
    const QColor bonnetInk(0x2e, 0x5a, 0x8e);
    const QPointF face(50, 54);

    // Bonnet behind the face, with a frilled brim.
    QLinearGradient cloth(0, 8, 0, 80);
    // Bonnet and frill come before the face, so the face covers the inner half of each frill
    // circle.
    cloth.setColorAt(0, QColor(0xcf, 0xe6, 0xfb));
    cloth.setColorAt(1, QColor(0x8e, 0xbe, 0xec));
    p.setPen(Ink::outline(bonnetInk));
    p.setBrush(cloth);
    QPainterPath hood;
    hood.moveTo(12, 70);
    hood.cubicTo(6, 30, 26, 8, 50, 8);
    hood.cubicTo(74, 8, 94, 30, 88, 70);
    hood.quadTo(50, 78, 12, 70);
    p.drawPath(hood);
    p.setPen(Ink::outline(bonnetInk, 1.4));
    p.setBrush(QColor(0xf6, 0xfb, 0xff));
    // Thirteen frill circles lie on an ellipse of radii 31 by 29 around the face centre, at angles
    // from 0.92π to 2.08π. Because screen y grows downward, the first sits near (20, 61), the
    // middle one at the top near (50, 25), and the last near (80, 61).
    for (int i = 0; i <= 12; ++i) {
        const qreal a = std::numbers::pi * (0.92 + 1.16 * i / 12.0);
        p.drawEllipse(face + QPointF(31 * std::cos(a), 29 * std::sin(a)), 5, 5);
    }

    // Face.
    QRadialGradient skin(face - QPointF(6, 8), 32);
    skin.setColorAt(0, QColor(0xff, 0xe9, 0xd8));
    skin.setColorAt(1, QColor(0xf4, 0xc2, 0xa0));
    p.setPen(Ink::outline(ink));
    p.setBrush(skin);
    p.drawEllipse(face, 27, 25);

    // A curl of hair under the brim.
    p.setPen(Ink::outline(QColor(0x8a, 0x5a, 0x22), 2.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath curl;
    curl.moveTo(44, 31);
    curl.cubicTo(46, 37, 55, 37, 54, 32);
    curl.cubicTo(53, 28, 48, 30, 50, 33);
    p.drawPath(curl);

    // Eyes, cheeks, mouth.
    p.setPen(Qt::NoPen);
    // Cheeks use a translucent pink so the skin shading shows through, and they go down before the
    // eyes.
    p.setBrush(QColor(0xf2, 0x86, 0x8e, 150));
    p.drawEllipse(QPointF(34, 62), 6, 4.5);
    p.drawEllipse(QPointF(66, 62), 6, 4.5);
    p.setBrush(QColor(0x2e, 0x1c, 0x14));
    p.drawEllipse(QPointF(40, 51), 3.4, 4.0);
    p.drawEllipse(QPointF(60, 51), 3.4, 4.0);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(39, 49.6), 1.2, 1.2);
    p.drawEllipse(QPointF(59, 49.6), 1.2, 1.2);
    p.setPen(Ink::outline(QColor(0xb0, 0x3c, 0x40), 2.0));
    p.setBrush(Qt::NoBrush);
    // The lower arc from 200 to 340 degrees forms the smile.
    p.drawArc(QRectF(43, 57, 14, 10), 200 * 16, 140 * 16);

    // Ribbon bow under the chin.
    QPainterPath bow;
    // Two loops, then two tails, all in one path that is filled and outlined in a single call,
    // with the knot drawn over their joins.
    bow.moveTo(50, 82);
    bow.lineTo(39, 76);
    bow.quadTo(35, 83, 39, 89);
    bow.closeSubpath();
    bow.moveTo(50, 82);
    bow.lineTo(61, 76);
    bow.quadTo(65, 83, 61, 89);
    bow.closeSubpath();
    bow.moveTo(47, 83);
    bow.lineTo(42, 97);
    bow.lineTo(47, 95);
    bow.closeSubpath();
    bow.moveTo(53, 83);
    bow.lineTo(58, 97);
    bow.lineTo(53, 95);
    bow.closeSubpath();
    p.setPen(Ink::outline(bonnetInk, 1.8));
    p.setBrush(QColor(0x8e, 0xbe, 0xec));
    p.drawPath(bow);
    p.drawEllipse(QPointF(50, 82), 3.4, 3.4);
    return canvas.finish();
}

} // namespace FreeSpace
