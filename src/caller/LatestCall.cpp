/*
 * Paints the latest call itself instead of leaving it to QLabel: with no picture, the label's text
 * fills the contents; with one, the picture takes all but a strip NameHeight high at the bottom,
 * and the text goes in that strip at a smaller largest size.
 */
#include "caller/LatestCall.h"

#include "sheet/SheetPainter.h"

#include <QPainter>

namespace {
constexpr qreal LargestText = 72;
// Under a picture, its name.
constexpr qreal LargestName = 28;
constexpr int NameHeight = 40;
} // namespace

LatestCall::LatestCall(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

LatestCall::~LatestCall() = default;

void LatestCall::showCall(const QString &text, const QImage &shownPicture)
{
    picture = shownPicture;
    setText(text);
    // The size hints depend on whether a picture is shown, so the layout is told to ask for them
    // again.
    updateGeometry();
    update();
}

QSize LatestCall::sizeHint() const
{
    return picture.isNull() ? QSize(260, 130) : QSize(300, 320);
}

QSize LatestCall::minimumSizeHint() const
{
    return picture.isNull() ? QSize(220, 100) : QSize(240, 260);
}

void LatestCall::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect area = contentsRect().adjusted(4, 4, -4, -4);
    QRect textArea = area;
    if (!picture.isNull()) {
        SheetPainter::paintPictureIn(painter, area.adjusted(0, 0, 0, -NameHeight), picture);
        textArea.setTop(area.bottom() - NameHeight);
    }
    texts.draw(painter, textArea.size(), picture.isNull() ? LargestText : LargestName, {{textArea.topLeft(), text()}});
}
