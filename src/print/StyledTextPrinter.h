#pragma once

#include <QList>
#include <QPointF>
#include <QTextBlock>
#include <memory>

class QPainter;
class QTextDocument;

// Prints a styled text in blocks of a given height, page after page. The text is laid out once at the
// block width, on a copy of its document, so the text area it came from is never touched. A block ends
// between two lines, never inside one; trailing empty lines are not printed, so they never make a page.
class StyledTextPrinter
{
public:
    StyledTextPrinter(const QTextDocument &text, qreal blockWidth);
    ~StyledTextPrinter();

    // True once every line has been drawn.
    bool atEnd() const { return next >= lines.size(); }

    // The span of the layout (in layout units, from the top of the text) that the next block of
    // `height` would show, and the number of lines in it. A line taller than a whole block gets a block of
    // its own, clipped to the block.
    struct Block {
        qreal top = 0;
        qreal bottom = 0;
        int lineCount = 0;
    };
    Block nextBlock(qreal height) const;

    // Draws the next block with its top-left corner at `topLeft` and moves past it.
    void drawBlock(QPainter &painter, const QPointF &topLeft, qreal height);

private:
    struct Line {
        QTextBlock paragraph;
        int index; // within the paragraph's layout
        QPointF paragraphPosition;
        qreal top;
        qreal bottom;
    };
    std::unique_ptr<QTextDocument> document;
    QList<Line> lines; // in layout order
    qsizetype next = 0;
};
