#include "cards/CardCheck.h"

#include "cards/Calls.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace {

constexpr int NeverCalled = INT_MAX;

// The call (1 for the first) with which each cell became marked; 0 for the free centre.
std::array<int, 25> markedAt(const BingoCard &card, const QList<int> &calls)
{
    std::array<int, 25> at;
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 5; ++row) {
            const int number = card.cells[column][row];
            const qsizetype index = calls.indexOf(number);
            at[column * 5 + row] = number == 0 ? 0 : index < 0 ? NeverCalled : int(index) + 1;
        }
    return at;
}

int completedAt(CellSet cells, const std::array<int, 25> &at)
{
    int last = 0;
    for (int cell = 0; cell < 25; ++cell)
        if (cells & (CellSet(1) << cell))
            last = std::max(last, at[cell]);
    return last;
}

// The fewest missing cells over every choice of `needed` shapes from `first` on, added to `missing`.
CellSet fewestMissing(const QList<Shape> &shapes, qsizetype first, int needed, CellSet missing, CellSet marked)
{
    if (needed == 0)
        return missing;
    CellSet best = ~CellSet(0);
    for (qsizetype i = first; i + needed <= shapes.size(); ++i) {
        const CellSet choice = fewestMissing(shapes, i + 1, needed - 1, missing | (shapes[i].cells & ~marked), marked);
        if (std::popcount(choice) < std::popcount(best))
            best = choice;
    }
    return best;
}

} // namespace

CardCheck checkCard(const BingoCard &card, const QList<int> &calls, const Pattern &pattern)
{
    CardCheck check;
    check.callsMade = int(calls.size());
    const std::array<int, 25> at = markedAt(card, calls);
    for (int cell = 0; cell < 25; ++cell)
        if (at[cell] != NeverCalled)
            check.marked |= CellSet(1) << cell;

    QList<int> completions;
    for (const Shape &shape : pattern.shapes)
        completions << completedAt(shape.cells, at);
    QList<int> sorted = completions;
    std::sort(sorted.begin(), sorted.end());
    const int completeAt = sorted[pattern.needed - 1];
    if (completeAt != NeverCalled) {
        check.wins = true;
        check.completeAt = completeAt;
        for (qsizetype i = 0; i < pattern.shapes.size(); ++i)
            if (completions[i] <= completeAt) {
                check.winningShapes << pattern.shapes[i].name;
                check.winningCells |= pattern.shapes[i].cells;
            }
        return check;
    }
    const CellSet missing = fewestMissing(pattern.shapes, 0, pattern.needed, 0, check.marked);
    for (int cell = 0; cell < 25; ++cell)
        if (missing & (CellSet(1) << cell))
            check.stillNeeded << card.cells[cell / 5][cell % 5];
    return check;
}

QString checkVerdict(const CardCheck &check, const Pattern &pattern)
{
    if (check.wins) {
        const bool named = pattern.shapes.size() > 1;
        return QStringLiteral("Wins with %1%2: complete at call %3; %4 calls made.")
            .arg(pattern.name,
                 named ? QStringLiteral(" (") + check.winningShapes.join(QStringLiteral(", ")) + u')' : QString())
            .arg(check.completeAt)
            .arg(check.callsMade);
    }
    const qsizetype count = check.stillNeeded.size();
    return QStringLiteral("Does not win yet: needs %1 more %2 for %3: %4.")
        .arg(count)
        .arg(count == 1 ? QStringLiteral("number") : QStringLiteral("numbers"), pattern.name,
             callWords(check.stillNeeded));
}

QString cardGridText(const BingoCard &card, const CardCheck &check)
{
    QString text = QStringLiteral(" B    I    N    G    O\n");
    for (int row = 0; row < 5; ++row) {
        QStringList cells;
        for (int column = 0; column < 5; ++column) {
            const int number = card.cells[column][row];
            const CellSet bit = cellBit(column, row);
            const QString shown = number == 0 ? QStringLiteral("**") : QStringLiteral("%1").arg(number, 2);
            if (check.winningCells & bit)
                cells << u'[' + shown + u']';
            else if (check.marked & bit && number != 0)
                cells << u'(' + shown + u')';
            else
                cells << u' ' + shown + u' ';
        }
        text += cells.join(u' ') + u'\n';
    }
    return text;
}

QString checkReport(const QString &code, CardNumber number, const QList<int> &calls, const Pattern &pattern, bool *wins)
{
    const BingoCard card = gameCard(code, number);
    const CardCheck check = checkCard(card, calls, pattern);
    if (wins)
        *wins = check.wins;
    return QStringLiteral("Game %1, card %2, pattern %3\n").arg(code, cardNumberText(number), pattern.name)
        + cardGridText(card, check) + QStringLiteral("(n) called  [n] winning  ** free\n")
        + checkVerdict(check, pattern) + u'\n';
}
