#pragma once
// Which sheets of a game were made, as sorted ranges that neither overlap nor touch: "1-40,45-50".

#include <QList>
#include <QString>

struct SheetSpan {
    int first = 1;
    int last = 1;
    bool operator==(const SheetSpan &) const = default;
};

class SheetRanges
{
public:
    // Sheets `first` to `last`, merged with those already there.
    void add(int first, int last);
    bool contains(int sheet) const;
    bool isEmpty() const { return spans.isEmpty(); }
    int sheetCount() const;
    // "1-40,45-50", "7" for a single sheet, "" for none.
    QString text() const;
    bool operator==(const SheetRanges &) const = default;

private:
    QList<SheetSpan> spans;
};

// Reads a list such as "1-40,45-50" or "7" (in any order, spaces allowed) of sheets 1 to LastGameSheet; false
// when `text` is no such list.
bool readSheetRanges(const QString &text, SheetRanges *ranges);
