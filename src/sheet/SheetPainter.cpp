#include "sheet/SheetPainter.h"

#include "BuildInfo.h"
#include "sheet/SheetGeometry.h"

#include <QFontDatabase>
#include <QPainter>

namespace SheetPainter {

namespace {

QFont helvetica(int pixelSize)
{
    QFont font(QStringLiteral("Helvetica"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

QFont titleFont(const TitleLook &look)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(look.pixelSize);
    font.setBold(look.bold);
    font.setItalic(look.italic);
    return font;
}

QFont letterFont()
{
    return helvetica(Sheet::LetterPixelSize);
}

QFont footerFont()
{
    return helvetica(Sheet::FooterPixelSize);
}

void paintBackdrop(QPainter &painter, const QImage &backdrop)
{
    if (!backdrop.isNull())
        painter.drawImage(QPoint(0, 0), backdrop);
}

void paintCell(QPainter &painter, const QRect &cell)
{
    // Four filled strips rather than a stroked rectangle: exact pixels on screen and crisp vectors in a PDF.
    painter.fillRect(cell, Qt::white);
    painter.fillRect(QRect(cell.left(), cell.top(), cell.width(), 1), Qt::black);
    painter.fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), Qt::black);
    painter.fillRect(QRect(cell.left(), cell.top(), 1, cell.height()), Qt::black);
    painter.fillRect(QRect(cell.right(), cell.top(), 1, cell.height()), Qt::black);
}

void paintTitle(QPainter &painter, const QRect &box, const TitleLook &look)
{
    painter.save();
    painter.setFont(titleFont(look));
    painter.setPen(look.color);
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, look.text);
    painter.restore();
}

void paintFreeSpace(QPainter &painter, const QPoint &topLeft, const QImage &picture)
{
    if (!picture.isNull())
        painter.drawImage(topLeft, picture);
}

void paintLettersAndNumbers(QPainter &painter, const BingoSheet &sheet)
{
    static const QString letters[5] = {QStringLiteral("B"), QStringLiteral("I"), QStringLiteral("N"),
                                       QStringLiteral("G"), QStringLiteral("O")};
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(letterFont());
    for (int card = 0; card < 4; ++card) {
        const int side = Sheet::cardSide(card);
        const int baseline = Sheet::LetterBaseline[Sheet::cardLevel(card)];
        for (int column = 0; column < 5; ++column)
            painter.drawText(QPoint(Sheet::LetterX[side][column], baseline), letters[column]);
    }
    for (int card = 0; card < 4; ++card) {
        for (int column = 0; column < 5; ++column) {
            for (int row = 0; row < 5; ++row) {
                if (column == FreeColumn && row == FreeRow)
                    continue;
                const int number = sheet.cards[card].cells[column][row];
                painter.drawText(Sheet::numberBaseline(card, row, column, number), QString::number(number));
            }
        }
    }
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
    for (int card = 0; card < 4; ++card) {
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 5; ++column)
                if (row != FreeRow || column != FreeColumn)
                    paintCell(painter, Sheet::cellRect(card, row, column));
        paintFreeSpace(painter, Sheet::CanvasPositions[card], look.freeSpace);
    }
    paintLettersAndNumbers(painter, sheet);
    painter.restore();
}

} // namespace SheetPainter
