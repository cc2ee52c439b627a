/*
 * Lays out the call sheet. The constructor picks two columns on a portrait page and three on a
 * landscape one, a row height by whether pictures are shown, and the rows that fit between heading
 * and footer. It also sizes a CellText to what is left of a column and sorts the call numbers by
 * their entries. pageCount divides the calls by the rows on a page. paintPage draws the heading,
 * the footer and that page's slice of the sorted calls, filling each column top to bottom before
 * the next. unfit checks each entry against the same CellText the pages draw with.
 */
#include "export/CallSheet.h"

#include "cards/GameKind.h"
#include "sheet/SheetPainter.h"

#include <QCollator>
#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace {

// Holds the title line (0 to 26) and the instruction line (26 to 42) that paintPage draws.
constexpr qreal HeadingHeight = 48;
constexpr qreal FooterHeight = 16;
constexpr qreal WordRow = 24;    // two lines of the largest name
constexpr qreal PictureRow = 44; // the picture's copy, and its name beside it
constexpr qreal TickBox = 10;
constexpr qreal Gap = 6;
constexpr qreal LargestName = 10;

} // namespace

CallSheet::CallSheet(const GameSetup &setup, const QList<QImage> &pictures, const QSizeF &page)
    : setup(setup), pictures(pictures), page(page), columns(page.width() > page.height() ? 3 : 2),
      withPictures(kindOf(setup).entrySource() == EntrySource::PictureFolder),
      rowHeight(withPictures ? PictureRow : WordRow)
{
    // For example, a 538x735 page of words gives (735 - 48 - 16) / 24 = 27.96, so 27 rows, and
    // with two columns 54 calls a page.
    rowsPerColumn = int((page.height() - HeadingHeight - FooterHeight) / rowHeight);
    // The square picture's side and the gap after it; 0 without pictures.
    const qreal picture = withPictures ? rowHeight - 4 + Gap : 0;
    const qreal columnWidth = page.width() / columns;
    // The text width is what a column leaves after the tick box, the picture and the gaps. The
    // height leaves two units above and below within the row.
    names = std::make_unique<CellText>(QSizeF(columnWidth - TickBox - picture - 3 * Gap, rowHeight - 4), LargestName,
                                       CellText::Lines::Leading);

    // Alphabetical as a reader expects it: letter case aside, "track 2" before "track 10".
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    // Calls are 1-based, so call n's entry is entries[n - 1].
    for (int call = 1; call <= int(setup.entries.size()); ++call)
        calls << call;
    // A stable sort keeps entries that compare equal in call order.
    std::stable_sort(calls.begin(), calls.end(),
                     [&](int a, int b) { return collator.compare(setup.entries[a - 1], setup.entries[b - 1]) < 0; });
}

int CallSheet::pageCount() const
{
    const int perPage = columns * rowsPerColumn;
    // Rounds up and never gives fewer than one page, so an empty list still prints a page with its
    // heading. For example, 60 calls at 54 a page give 2 pages.
    return std::max(1, int((calls.size() + perPage - 1) / perPage));
}

QStringList CallSheet::unfit() const
{
    QStringList texts;
    for (const QString &entry : setup.entries)
        if (!names->fits(entry))
            texts << entry;
    return texts;
}

void CallSheet::paintPage(QPainter &painter, const QString &code, int pageNumber) const
{
    const GameKind &kind = kindOf(setup);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::black);
    QFont heading = SheetPainter::textFont(18);
    heading.setBold(true);
    painter.setFont(heading);
    painter.drawText(QRectF(0, 0, page.width(), 26), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("CallSheet", "Game %1 \u00b7 Call sheet").arg(code));
    painter.setFont(SheetPainter::textFont(10));
    painter.drawText(QRectF(0, 26, page.width(), 16), Qt::AlignLeft | Qt::AlignVCenter,
                     //: %1 is what a call is: "number", "word" or "picture".
                     QCoreApplication::translate("CallSheet", "Tick each %1 as it is called.").arg(kind.callNoun(1)));
    painter.setFont(SheetPainter::textFont(9));
    painter.drawText(QRectF(0, page.height() - FooterHeight, page.width(), FooterHeight),
                     Qt::AlignRight | Qt::AlignVCenter,
                     QCoreApplication::translate("CallSheet", "Page %1 of %2").arg(pageNumber + 1).arg(pageCount()));

    const qreal columnWidth = page.width() / columns;
    // pageNumber counts from 0; the footer shows it plus one.
    const qsizetype first = qsizetype(pageNumber) * columns * rowsPerColumn;
    QList<CellText::Placed> texts;
    QList<QRectF> boxes;
    QList<QLineF> rules;
    for (qsizetype at = first; at < calls.size() && at < first + columns * rowsPerColumn; ++at) {
        const int call = calls[at];
        // Column-major: with 27 rows, the page's thirty-first call lands in column 1, row 3.
        const int column = int((at - first) / rowsPerColumn);
        const int row = int((at - first) % rowsPerColumn);
        const QRectF line(column * columnWidth, HeadingHeight + row * rowHeight, columnWidth, rowHeight);
        qreal x = line.left() + Gap;
        // The tick box is centred on the row's middle.
        boxes << QRectF(x, line.center().y() - TickBox / 2, TickBox, TickBox);
        x += TickBox + Gap;
        if (withPictures) {
            const QRectF box(x, line.top() + 2, rowHeight - 4, rowHeight - 4);
            // A call past the end of `pictures` gets QList::value's default null image.
            SheetPainter::paintPictureIn(painter, box, pictures.value(call - 1));
            x += box.width() + Gap;
        }
        texts.append({QPointF(x, line.top() + 2), kind.callText(setup, call)});
        rules << QLineF(line.bottomLeft() + QPointF(Gap, 0), line.bottomRight() - QPointF(Gap, 0));
    }
    painter.setPen(Qt::black);
    // Texts, boxes and rules are gathered in the loop and drawn once each, after the pictures the
    // loop painted.
    names->draw(painter, texts);
    painter.setBrush(Qt::NoBrush);
    painter.drawRects(boxes);
    // The separating rules are drawn last, thin and light grey.
    painter.setPen(QPen(Qt::lightGray, 0.5));
    painter.drawLines(rules);
    painter.restore();
}
