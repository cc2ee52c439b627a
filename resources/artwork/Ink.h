#pragma once
// Small drawing helpers shared by the pictures: every picture is drawn in a 100 x 100 design space,
// outlined in a dark ink so that its silhouette survives the 45 x 45 pixel card centre.

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>

namespace Ink {

// Outlines must stay wider than one pixel after the 4:1 reduction to the card centre.
inline constexpr qreal Outline = 2.4;

inline QPen outline(const QColor &ink, qreal width = Outline)
{
    return QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A left-to-right shading that reads as a rounded surface lit from the upper left.
inline QLinearGradient sideShade(qreal left, qreal right, const QColor &light, const QColor &dark)
{
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.0, light.darker(104));
    g.setColorAt(0.3, light);
    g.setColorAt(1.0, dark);
    return g;
}

// A white square canvas with a painter already scaled to the 100 x 100 design space.
class Canvas
{
public:
    explicit Canvas(int side) : m_image(side, side, QImage::Format_RGB32)
    {
        m_image.fill(Qt::white);
        m_painter.begin(&m_image);
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.scale(side / 100.0, side / 100.0);
    }
    QPainter &painter() { return m_painter; }
    QImage finish()
    {
        m_painter.end();
        return m_image;
    }

private:
    QImage m_image;
    QPainter m_painter;
};

} // namespace Ink
