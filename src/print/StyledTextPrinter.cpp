#include "print/StyledTextPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <QTextLayout>

namespace {

bool isBlank(const QTextBlock &paragraph, const QTextLine &line)
{
    return paragraph.text().mid(line.textStart(), line.textLength()).trimmed().isEmpty();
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
    for (QTextBlock paragraph = document->begin(); paragraph.isValid(); paragraph = paragraph.next()) {
        const QPointF position = layout->blockBoundingRect(paragraph).topLeft();
        const QTextLayout *lineLayout = paragraph.layout();
        for (int i = 0; i < lineLayout->lineCount(); ++i) {
            const QTextLine line = lineLayout->lineAt(i);
            const qreal top = position.y() + line.y();
            lines.append({paragraph, i, position, top, top + line.height()});
            if (!isBlank(paragraph, line))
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
    painter.save();
    painter.translate(topLeft.x(), topLeft.y() - block.top);
    // Only a line taller than the block reaches past it; sideways the text may overhang like on screen.
    painter.setClipRect(
        QRectF(-topLeft.x(), block.top, document->size().width() + 2 * topLeft.x(), block.bottom - block.top),
        Qt::IntersectClip);
    painter.setPen(Qt::black);
    // Line by line: the document layout's own drawing would also put the line above the block into the
    // page, hidden by the clip but still there for search and copy.
    for (qsizetype i = next; i < next + block.lineCount; ++i)
        lines[i].paragraph.layout()->lineAt(lines[i].index).draw(&painter, lines[i].paragraphPosition);
    painter.restore();
    next += block.lineCount;
}
