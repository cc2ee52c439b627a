#include "sheet/SheetPainter.h"

#include "BuildInfo.h"
#include "sheet/SheetGeometry.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QRawFont>

#include <algorithm>

namespace SheetPainter {

QFont textFont(int pixelSize)
{
    QFont font(QStringLiteral("Helvetica"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

namespace {

QFont letterFont()
{
    return textFont(Sheet::LetterPixelSize);
}

QFont footerFont()
{
    return textFont(Sheet::FooterPixelSize);
}

// Whether `text`, centred in `width` by its advance as drawText does, keeps all its ink inside; a bold or
// italic letter may reach a little past its advance.
bool fitsWidth(const QFontMetricsF &metrics, const QString &text, qreal width)
{
    const qreal advance = metrics.horizontalAdvance(text);
    const QRectF ink = metrics.tightBoundingRect(text);
    const qreal start = (width - advance) / 2;
    return start + std::min<qreal>(0, ink.left()) >= 0 && start + std::max(advance, ink.right()) <= width;
}

// A title's text in its font, fitted to a width on a kind of device, whose resolution its measures depend on.
struct FittedTitle {
    QString text;
    QFont font;
    qreal width = 0;
    int deviceType = 0;
    int dpiX = 0;
    int dpiY = 0;
    bool operator==(const FittedTitle &) const = default;
};

// The title's font, shrunk to the largest pixel size at which the text fits `width` on `device`. Every page of
// an export paints the same two titles, so the titles fitted last are kept rather than measured on each page.
QFont fittedTitleFont(const TitleLook &look, qreal width, QPaintDevice *device)
{
    static constexpr qsizetype KeptTitles = 4;
    static QList<std::pair<FittedTitle, QFont>> kept; // a title to fit, and its fitted font
    const FittedTitle title{look.text,         titleFont(look),       width,
                            device->devType(), device->logicalDpiX(), device->logicalDpiY()};
    for (const auto &[known, fitted] : std::as_const(kept))
        if (known == title)
            return fitted;

    QFont font = title.font;
    while (font.pixelSize() > 1 && !fitsWidth(QFontMetricsF(font, device), look.text, width))
        font.setPixelSize(font.pixelSize() - 1);
    if (kept.size() == KeptTitles)
        kept.removeFirst();
    kept.append({title, font});
    return font;
}

// A text's glyphs in the letters' font and their advances.
struct LaidText {
    QList<quint32> glyphs;
    QList<QPointF> advances;
};

// The column letters and the numbers 1 to 75 in the letters' font, laid out once for every sheet.
struct SheetGlyphs {
    QRawFont font;
    QList<LaidText> letters; // B, I, N, G, O
    QList<LaidText> numbers; // by number
};

const SheetGlyphs &sheetGlyphs()
{
    // Made at the first sheet, once the application's fonts are there, and kept to the end: a raw font may not
    // outlive the application.
    static const SheetGlyphs *const laid = [] {
        auto *made = new SheetGlyphs{QRawFont::fromFont(letterFont()), {}, {}};
        const auto layOut = [&](const QString &text) {
            const QList<quint32> glyphs = made->font.glyphIndexesForString(text);
            return LaidText{glyphs, made->font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances)};
        };
        for (const char *letter : {"B", "I", "N", "G", "O"})
            made->letters << layOut(QLatin1String(letter));
        for (int number = 0; number <= 75; ++number)
            made->numbers << layOut(QString::number(number));
        return made;
    }();
    return *laid;
}

// Glyphs of a run of them to draw at once, and their places.
struct GlyphRun {
    QList<quint32> glyphs;
    QList<QPointF> places;
    void add(const LaidText &text, QPointF baseline)
    {
        glyphs << text.glyphs;
        for (const QPointF &advance : text.advances) {
            places << baseline;
            baseline += advance;
        }
    }
};

} // namespace

QFont titleFont(const TitleLook &look)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(look.pixelSize);
    font.setBold(look.bold);
    font.setItalic(look.italic);
    return font;
}

void paintBackdrop(QPainter &painter, const QImage &backdrop)
{
    if (!backdrop.isNull())
        painter.drawImage(QPoint(0, 0), backdrop);
}

void paintCells(QPainter &painter, const QList<QRect> &cells)
{
    // A black square with a white one a pixel inside it: exact pixels on screen and crisp vectors in a
    // PDF. All black squares first, then all white ones, so a PDF page holds two short drawing commands.
    QList<QRect> insides;
    insides.reserve(cells.size());
    for (const QRect &cell : cells)
        insides << cell.adjusted(1, 1, -1, -1);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRects(cells);
    painter.setBrush(Qt::white);
    painter.drawRects(insides);
    painter.restore();
}

void paintCell(QPainter &painter, const QRect &cell)
{
    paintCells(painter, {cell});
}

void paintTitle(QPainter &painter, const QRect &box, const TitleLook &look)
{
    painter.save();
    painter.setFont(fittedTitleFont(look, box.width(), painter.device()));
    painter.setPen(look.color);
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, look.text);
    painter.restore();
}

void paintFreeSpace(QPainter &painter, const QPoint &topLeft, const QImage &picture)
{
    if (!picture.isNull())
        painter.drawImage(topLeft, picture);
}

void paintPictureIn(QPainter &painter, const QRectF &box, const QImage &picture)
{
    if (picture.isNull())
        return;
    const QSizeF size = QSizeF(picture.size()).scaled(box.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(box.center() - QPointF(size.width(), size.height()) / 2, size), picture);
}

void paintLettersAndNumbers(QPainter &painter, const BingoSheet &sheet)
{
    // A sheet's letters and numbers as one run of glyphs, without shaping each of them again.
    const SheetGlyphs &laid = sheetGlyphs();
    GlyphRun run;
    for (int card = 0; card < 4; ++card) {
        const int side = Sheet::cardSide(card);
        const int baseline = Sheet::LetterBaseline[Sheet::cardLevel(card)];
        for (int column = 0; column < 5; ++column)
            run.add(laid.letters[column], QPointF(Sheet::LetterX[side][column], baseline));
    }
    for (int card = 0; card < 4; ++card) {
        for (int column = 0; column < 5; ++column) {
            for (int row = 0; row < 5; ++row) {
                if (column == FreeColumn && row == FreeRow)
                    continue;
                const int number = sheet.cards[card].cells[column][row];
                run.add(laid.numbers[number], Sheet::numberBaseline(card, row, column, number));
            }
        }
    }
    QGlyphRun glyphs;
    glyphs.setRawFont(laid.font);
    glyphs.setGlyphIndexes(run.glyphs);
    glyphs.setPositions(run.places);
    painter.save();
    painter.setPen(Qt::black);
    painter.drawGlyphRun(QPointF(), glyphs);
    painter.setFont(footerFont());
    painter.drawText(Sheet::FooterBaseline, QString::fromUtf8(PublisherWebAddress));
    painter.restore();
}

void paintSheet(QPainter &painter, const SheetLook &look, const BingoSheet &sheet)
{
    painter.save();
    painter.setClipRect(QRect(0, 0, Sheet::Width, Sheet::Height));
    paintBackdrop(painter, look.backdrop);
    paintTitle(painter, Sheet::Title1Rect, look.title1);
    paintTitle(painter, Sheet::Title2Rect, look.title2);
    QList<QRect> cells;
    for (int card = 0; card < 4; ++card)
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 5; ++column)
                if (row != FreeRow || column != FreeColumn)
                    cells << Sheet::cellRect(card, row, column);
    paintCells(painter, cells);
    for (const QPoint &centre : Sheet::CanvasPositions)
        paintFreeSpace(painter, centre, look.freeSpace);
    paintLettersAndNumbers(painter, sheet);
    painter.restore();
}

} // namespace SheetPainter
