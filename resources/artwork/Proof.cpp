/*
 * Renders two images for checking the artwork by eye. mockSheet lays a background under a full
 * mock sheet, with four five-by-five cards, their numbers and letters, titles, footer and a
 * free-space picture, all placed by the Sheet geometry. pictureProof sets each picture beside its
 * 45-pixel reductions and the icons beside their enlargements.
 */
#include "Proof.h"

#include "sheet/SheetGeometry.h"

#include <QFont>
#include <QPainter>

namespace Proof {

QImage mockSheet(const QImage &background, const QImage &freeSpace)
{
    // The painter draws on a 32-bit copy, so any source format can be painted on and the caller's
    // background stays as it was.
    QImage sheet = background.convertToFormat(QImage::Format_RGB32);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    QFont title("Helvetica");
    title.setPixelSize(40);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::black);
    p.drawText(Sheet::Title1Rect, Qt::AlignCenter, QStringLiteral("Title 1"));
    p.drawText(Sheet::Title2Rect, Qt::AlignCenter, QStringLiteral("Title 2"));

    QFont big("Helvetica");
    big.setPixelSize(Sheet::LetterPixelSize);
    p.setFont(big);
    const QImage centre =
        freeSpace.scaled(Sheet::FreeSpaceSize, Sheet::FreeSpaceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int card = 0; card < 4; ++card) {
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 5; ++col) {
                if (row == 2 && col == 2)
                    continue;
                p.setPen(Qt::black);
                p.setBrush(Qt::white);
                // Inset by half a pixel so that the antialiased one-pixel outline falls on pixel
                // centres inside the cell instead of smearing over two pixels.
                p.drawRect(QRectF(Sheet::cellRect(card, row, col)).adjusted(0.5, 0.5, -0.5, -0.5));
                // Keeps each column within its own fifteen numbers, shifted by row and card. For
                // example, card 1, row 2, column 0 gives 0 + 1 + (8 + 3) % 15 = 12, and column 4
                // always lands in 61 to 75.
                const int number = col * 15 + 1 + (row * 4 + card * 3) % 15;
                p.drawText(Sheet::numberBaseline(card, row, col, number), QString::number(number));
            }
            // Drawn once per row, after its cells. The row index picks both the letter of BINGO
            // and its x position, on the card level's single baseline.
            p.drawText(
                QPoint(Sheet::LetterX[Sheet::cardSide(card)][row], Sheet::LetterBaseline[Sheet::cardLevel(card)]),
                QStringLiteral("BINGO").mid(row, 1));
        }
        p.drawImage(Sheet::CanvasPositions[card], centre);
    }
    QFont footer("Helvetica");
    footer.setPixelSize(Sheet::FooterPixelSize);
    p.setFont(footer);
    p.drawText(Sheet::FooterBaseline, QStringLiteral("https://www.quillbrook.example"));
    return sheet;
}

QImage pictureProof(const QList<QImage> &pictures, const QList<QImage> &icons)
{
    const int cell = 200;
    // One 200-pixel column per picture. The height holds the full-size row, the 45-pixel row and
    // the icon rows.
    QImage proof(cell * pictures.size(), cell + 120 + 280, QImage::Format_RGB32);
    proof.fill(QColor(0xe8, 0xe8, 0xe8));
    QPainter p(&proof);
    for (int i = 0; i < pictures.size(); ++i) {
        const QImage &picture = pictures[i];
        p.drawImage(i * cell + 10, 10, picture);
        const QImage smooth = picture.scaled(45, 45, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage fast = picture.scaled(45, 45, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        p.drawImage(i * cell + 10, cell + 10, smooth);
        p.drawImage(i * cell + 65, cell + 10, fast);
        // The smooth reduction blown up again, to see what each of its pixels holds.
        p.drawImage(QRect(i * cell + 120, cell + 10, 45 * 2, 45 * 2), smooth);
    }
    int x = 10;
    for (const QImage &icon : icons) {
        p.drawImage(x, cell + 130, icon);
        x += icon.width() + 10;
    }
    for (const QImage &icon : icons) {
        // Icons are drawn again four times larger, stopping at the first one wider than 32 pixels.
        if (icon.width() > 32)
            break;
        p.drawImage(QRect(x, cell + 130, icon.width() * 4, icon.width() * 4), icon);
        x += icon.width() * 4 + 10;
    }
    return proof;
}

} // namespace Proof
