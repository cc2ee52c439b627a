#include "caller/CallLook.h"

#include "sheet/SheetPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace {
constexpr qreal PixelsAUnit = 1.5;

// `text` in `font` in lines no wider than `box`, broken between words or, for a word too long, inside it: as
// many lines as the box holds, the last cut with an ellipsis when the text goes on.
QString cutToBox(const QString &text, const QFont &font, const QSizeF &box)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const QFontMetricsF metrics(font);
    QStringList lines;
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        height += metrics.lineSpacing();
        if (height + metrics.lineSpacing() > box.height()) { // the last line the box holds
            lines << metrics.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, box.width());
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join(u'\n');
}

} // namespace

void ScreenText::draw(QPainter &painter, QSize box, qreal largest, const QList<CellText::Placed> &texts)
{
    if (texts.isEmpty() || box.isEmpty())
        return;
    if (!fitted || box != fittedBox || largest != fittedLargest) {
        fitted = std::make_unique<CellText>(QSizeF(box) / PixelsAUnit, largest / PixelsAUnit);
        cutTexts.clear();
        fittedBox = box;
        fittedLargest = largest;
    }
    QList<CellText::Placed> inUnits, cut;
    for (const CellText::Placed &placed : texts) {
        if (fitted->fits(placed.text))
            inUnits.append({placed.topLeft / PixelsAUnit, placed.text});
        else
            cut.append(placed);
    }
    painter.save();
    painter.scale(PixelsAUnit, PixelsAUnit);
    fitted->draw(painter, inUnits);
    painter.restore();
    // What does not fit even at the smallest size is still drawn: cut short at that size.
    if (cut.isEmpty())
        return;
    painter.save();
    const QFont font = SheetPainter::textFont(int(ReadableTextSize * PixelsAUnit));
    painter.setFont(font);
    for (const CellText::Placed &placed : std::as_const(cut)) {
        auto known = cutTexts.constFind(placed.text);
        if (known == cutTexts.cend())
            known = cutTexts.insert(placed.text, cutToBox(placed.text, font, box));
        painter.drawText(QRectF(placed.topLeft, QSizeF(box)), Qt::AlignCenter, *known);
    }
    painter.restore();
}
