/*
 * Keeps a game's made sheets as spans sorted by first sheet. Every add merges them so that no two
 * spans overlap or touch, and contains, sheetCount and text rely on that shape. readSheetRanges
 * builds the same shape back from a comma list such as text() writes.
 */
#include "game/SheetRanges.h"

#include "cards/Card.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

// Each add appends, sorts and re-merges the whole list, so the order in which ranges arrive does
// not matter. Adding 6-9 to 1-5 and 20 gives 1-9,20.
void SheetRanges::add(int first, int last)
{
    spans << SheetSpan{first, last};
    std::sort(spans.begin(), spans.end(), [](SheetSpan a, SheetSpan b) { return a.first < b.first; });
    QList<SheetSpan> merged;
    for (const SheetSpan span : spans) {
        // Ranges that touch are one range: 1-5 and 6-9 are 1-9.
        if (!merged.isEmpty() && span.first <= merged.last().last + 1)
            merged.last().last = std::max(merged.last().last, span.last);
        else
            merged << span;
    }
    spans = merged;
}

bool SheetRanges::contains(int sheet) const
{
    return std::any_of(spans.begin(), spans.end(),
                       [sheet](SheetSpan span) { return span.first <= sheet && sheet <= span.last; });
}

int SheetRanges::sheetCount() const
{
    int count = 0;
    // Spans are merged, so no sheet is counted twice.
    for (const SheetSpan span : spans)
        count += span.last - span.first + 1;
    return count;
}

QString SheetRanges::text() const
{
    QStringList parts;
    for (const SheetSpan span : spans)
        parts << (span.first == span.last ? QString::number(span.first)
                                          : QStringLiteral("%1-%2").arg(span.first).arg(span.last));
    return parts.join(u',');
}

bool readSheetRanges(const QString &text, SheetRanges *ranges)
{
    // At most nine digits keeps toInt in range. Parts such as "5-" or the empty middle of "1,,2"
    // fail the match.
    static const QRegularExpression form(QStringLiteral("^\\s*([0-9]{1,9})\\s*(?:-\\s*([0-9]{1,9})\\s*)?$"));
    // Parts are gathered in a local, so `ranges` is written only after every part is read; a bad
    // list leaves it as it was.
    SheetRanges read;
    for (const QString &part : text.split(u',')) {
        const QRegularExpressionMatch match = form.match(part);
        if (!match.hasMatch())
            return false;
        const int first = match.captured(1).toInt();
        const int last = match.hasCaptured(2) ? match.captured(2).toInt() : first;
        // A zero, a reversed range such as 9-3, or a sheet past LastGameSheet rejects the whole
        // text.
        if (first < 1 || last < first || last > LastGameSheet)
            return false;
        read.add(first, last);
    }
    *ranges = read;
    return true;
}
