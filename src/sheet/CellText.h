#pragma once
// Texts inside boxes (a card's cells, the rows of a call sheet), each drawn at the largest size up to a cap at
// which it fits its box: wrapped where a line may break (QTextBoundaryFinder), and a word broken, with a hyphen,
// only when it alone is wider than the box even at the smallest readable size. Nothing is drawn outside the box
// or cut off: a text that does not fit at the readable size is not drawn, and the pages say so before a page
// is made. Each text is laid out once for its box and kept, since one entry stands on many cards; it is
// measured with design metrics, the glyph widths a PDF carries.

#include <QHash>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>

class QPainter;
class QTextLayout;

// Points: the smallest text still read with ease at arm's length.
inline constexpr qreal ReadableTextSize = 6;

class CellText
{
public:
    // Texts in boxes of `box`, no larger than `largest` (in the page's units, each at least a point on paper),
    // their lines centred, or at the side a line starts (left, or right for a right-to-left text).
    enum class Lines { Centred, Leading };
    CellText(const QSizeF &box, qreal largest, Lines lines = Lines::Centred);
    ~CellText();

    // The size `text` is drawn at; 0 when it does not fit its box at ReadableTextSize.
    qreal size(const QString &text);
    bool fits(const QString &text) { return size(text) > 0; }
    // The lines `text` is broken into, a broken word's hyphens included, each with the spaces that end it (they
    // are not drawn); none when it does not fit.
    QStringList lines(const QString &text);
    // Each text in the box whose top left corner is given, in the painter's pen; nothing of a text that does not
    // fit. All of them with one change of the painter's state: a PDF page stays small.
    struct Placed {
        QPointF topLeft;
        QString text;
    };
    void draw(QPainter &painter, const QList<Placed> &texts);

    // How many texts have been laid out in this run, by every CellText: each once for each box, however often
    // it is drawn.
    static int textsLaidOut();

private:
    struct Fitted;
    const Fitted &fitted(const QString &text);

    QSizeF box;
    qreal largest;
    Qt::Alignment alignment;
    QHash<QString, std::shared_ptr<const Fitted>> texts;
};
