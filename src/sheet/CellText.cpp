#include "sheet/CellText.h"

#include "sheet/SheetPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <cmath>

namespace {

// Texts are laid out at whole pixel sizes in units this many times finer than the page's, and drawn scaled
// down: sizes in steps of an eighth of a point.
constexpr int Fine = 8;

int textsLaidOutSoFar = 0;

QFont fontOfSize(int pixelSize)
{
    QFont font = SheetPainter::textFont(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// `line` without the spaces that end it.
QString withoutEndingSpaces(const QString &line)
{
    qsizetype end = line.size();
    while (end > 0 && line[end - 1].isSpace())
        --end;
    return line.left(end);
}

// The width of `line` without the spaces that end it (they stand past the line's end).
qreal lineWidth(const QFontMetricsF &metrics, const QString &line)
{
    return metrics.horizontalAdvance(withoutEndingSpaces(line));
}

// `word` broken between its letters into lines no wider than `width`, each but the last ending in a hyphen;
// empty when one letter and a hyphen are already wider. The spaces after the word stay after its last line.
QStringList brokenWord(const QString &word, const QFontMetricsF &metrics, qreal width)
{
    qsizetype end = word.size();
    while (end > 0 && word[end - 1].isSpace())
        --end;
    QStringList lines;
    QString line;
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, word.left(end));
    for (qsizetype start = 0; letters.toNextBoundary() != -1; start = letters.position()) {
        const QString letter = word.mid(start, letters.position() - start);
        const QString hyphen = letters.position() < end ? QStringLiteral("-") : QString();
        if (lineWidth(metrics, line + letter + hyphen) <= width) {
            line += letter;
            continue;
        }
        if (line.isEmpty() || lineWidth(metrics, letter + hyphen) > width)
            return {};
        lines << line + u'-';
        line = letter;
    }
    return lines << line + word.mid(end);
}

// `text` in lines no wider than `width`, broken where a line may break; a word wider than that alone is broken
// inside when `breakWords`, else nothing fits. Empty when the text does not fit so.
QStringList brokenLines(const QString &text, const QFontMetricsF &metrics, qreal width, bool breakWords)
{
    QStringList lines;
    QString line;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype start = 0; breaks.toNextBoundary() != -1; start = breaks.position()) {
        const QString word = text.mid(start, breaks.position() - start); // with the spaces after it
        if (lineWidth(metrics, line + word) <= width) {
            line += word;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line = word;
        if (lineWidth(metrics, word) <= width)
            continue;
        if (!breakWords)
            return {};
        QStringList pieces = brokenWord(word, metrics, width);
        if (pieces.isEmpty())
            return {};
        line = pieces.takeLast();
        lines << pieces;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

} // namespace

struct CellText::Fitted {
    qreal size = 0; // 0: does not fit
    QStringList lines;
    std::unique_ptr<QTextLayout> layout;
    qreal top = 0; // fine units below the box's top
};

namespace {

// `text` laid out at `pixelSize` fine units in a box of `box` fine units, broken into *lines; null when it does
// not fit.
std::unique_ptr<QTextLayout> laidOut(const QString &text, int pixelSize, const QSizeF &box, Qt::Alignment alignment,
                                     bool breakWords, QStringList *lines, qreal *height)
{
    const QFont font = fontOfSize(pixelSize);
    *lines = brokenLines(text, QFontMetricsF(font), box.width(), breakWords);
    if (lines->isEmpty())
        return nullptr;
    // The spaces that end a line are left out: a right-to-left line would stand them at its left end, and be
    // pushed off the centre and out of its box by them.
    QStringList shown;
    for (const QString &line : std::as_const(*lines))
        shown << withoutEndingSpaces(line);
    auto layout = std::make_unique<QTextLayout>(shown.join(QChar::LineSeparator), font);
    // A layout puts a line at its left when told "left", whatever its direction.
    QTextOption option(alignment == Qt::AlignLeft && text.isRightToLeft() ? Qt::AlignRight : alignment);
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LayoutDirectionAuto);
    layout->setTextOption(option);
    layout->setCacheEnabled(true); // drawn many times
    qreal y = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
        if (line.naturalTextWidth() > box.width()) {
            layout->endLayout();
            return nullptr;
        }
    }
    layout->endLayout();
    if (y > box.height())
        return nullptr;
    *height = y;
    return layout;
}

} // namespace

CellText::CellText(const QSizeF &box, qreal largest, Lines lines)
    : box(box), largest(std::max(largest, ReadableTextSize)),
      alignment(lines == Lines::Centred ? Qt::AlignHCenter : Qt::AlignLeft)
{}

CellText::~CellText() = default;

int CellText::textsLaidOut()
{
    return textsLaidOutSoFar;
}

const CellText::Fitted &CellText::fitted(const QString &text)
{
    std::shared_ptr<const Fitted> &known = texts[text];
    if (known)
        return *known;
    ++textsLaidOutSoFar;
    auto fitted = std::make_shared<Fitted>();
    const QSizeF fineBox = box * Fine;
    const int smallest = int(std::ceil(ReadableTextSize * Fine));
    const int biggest = int(std::floor(largest * Fine));
    // Whole words first; a word is broken only when it cannot stand whole even at the readable size. The size
    // is searched by halves: a text that fits at a size fits at any smaller one.
    for (const bool breakWords : {false, true}) {
        qreal height = 0;
        QStringList lines;
        std::unique_ptr<QTextLayout> best = laidOut(text, smallest, fineBox, alignment, breakWords, &lines, &height);
        if (!best)
            continue;
        int fits = smallest, tooLarge = biggest + 1;
        qreal bestHeight = height;
        QStringList bestLines = lines;
        while (tooLarge - fits > 1) {
            const int middle = (fits + tooLarge) / 2;
            if (std::unique_ptr<QTextLayout> layout =
                    laidOut(text, middle, fineBox, alignment, breakWords, &lines, &height)) {
                best = std::move(layout);
                bestHeight = height;
                bestLines = lines;
                fits = middle;
            } else {
                tooLarge = middle;
            }
        }
        fitted->size = qreal(fits) / Fine;
        fitted->lines = bestLines;
        fitted->layout = std::move(best);
        fitted->top = (fineBox.height() - bestHeight) / 2;
        break;
    }
    known = fitted;
    return *known;
}

qreal CellText::size(const QString &text)
{
    return fitted(text).size;
}

QStringList CellText::lines(const QString &text)
{
    return fitted(text).lines;
}

void CellText::draw(QPainter &painter, const QList<Placed> &texts)
{
    painter.save();
    painter.scale(1.0 / Fine, 1.0 / Fine);
    for (const Placed &placed : texts) {
        const Fitted &fit = fitted(placed.text);
        if (fit.layout)
            fit.layout->draw(&painter, placed.topLeft * Fine + QPointF(0, fit.top));
    }
    painter.restore();
}
