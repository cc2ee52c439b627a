#include "print/StyledTextPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

bool isBlank(const QTextBlock &block, const QTextLine &line)
{
    return block.text().mid(line.textStart(), line.textLength()).trimmed().isEmpty();
}

} // namespace

StyledTextPrinter::StyledTextPrinter(const QTextDocument &text, qreal blockWidth) : document(text.clone())
{
    // The block width is the width of the text itself, with no margin of the text area's around it.
    document->setDocumentMargin(0);
    document->setUseDesignMetrics(true);
    document->setTextWidth(blockWidth);
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    document->size(); // lays out the whole text

    qsizetype lastVisible = -1;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const qreal blockTop = layout->blockBoundingRect(block).top();
        const QTextLayout *lineLayout = block.layout();
        for (int i = 0; i < lineLayout->lineCount(); ++i) {
            const QTextLine line = lineLayout->lineAt(i);
            lines.append({blockTop + line.y(), blockTop + line.y() + line.height()});
            if (!isBlank(block, line))
                lastVisible = lines.size() - 1;
        }
    }
    lines.resize(lastVisible + 1);
}

StyledTextPrinter::~StyledTextPrinter() = default;

StyledTextPrinter::Block StyledTextPrinter::nextBlock(qreal height) const
{
    if (atEnd())
        return {};
    Block block;
    block.top = lines[next].top;
    qsizetype end = next;
    while (end < lines.size() && lines[end].bottom <= block.top + height)
        ++end;
    if (end == next) {
        block.bottom = block.top + height;
        block.lineCount = 1;
    } else {
        block.bottom = lines[end - 1].bottom;
        block.lineCount = int(end - next);
    }
    return block;
}

void StyledTextPrinter::drawBlock(QPainter &painter, const QPointF &topLeft, qreal height)
{
    if (atEnd())
        return;
    const Block block = nextBlock(height);
    // Only the block's lines show; sideways the text may reach into the margins like any overhang.
    const QRectF shown(-topLeft.x(), block.top, document->size().width() + 2 * topLeft.x(),
                       block.bottom - block.top);
    painter.save();
    painter.translate(topLeft.x(), topLeft.y() - block.top);
    painter.setClipRect(shown, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = shown;
    context.palette.setColor(QPalette::Text, Qt::black);
    document->documentLayout()->draw(&painter, context);
    painter.restore();
    next += block.lineCount;
}
