/*
 * Checks a card against the calls and prints it for a terminal. coveredAt turns each cell into the
 * call at which it was covered, and checkCard takes the latest of these for each shape. The
 * pattern wins at the call when its needed-th earliest shape completes. Otherwise fewestMissing
 * searches the choices of shapes for the smallest set of uncalled cells. cardGridText and
 * checkVerdict turn the CardCheck into text, and checkReport deals the card, checks it and joins
 * both.
 */
#include "cards/CardCheck.h"

#include <QCoreApplication>

#include <algorithm>
#include <bit>
#include <climits>

namespace {

// The largest int, so that a shape with any uncalled cell gets the largest completion through
// std::max and sorts after every real call.
constexpr int NeverCalled = INT_MAX;
constexpr qsizetype TerminalWidth = 80;

// `text` in lines of at most `width` characters, broken between words, and inside a word only when it alone is
// wider.
QStringList wrapped(const QString &text, qsizetype width)
{
    QStringList lines;
    QString line;
    for (QString word : text.split(u' ', Qt::SkipEmptyParts)) {
        // A word joins the line only if the line, a space and the word together fit the width.
        if (!line.isEmpty() && line.size() + 1 + word.size() <= width) {
            line += u' ' + word;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        // A word wider than the line is cut into pieces of the full width, and its rest starts the
        // next line: at width 4, "abcdefghij" gives "abcd", "efgh" and then "ij".
        while (word.size() > width) {
            lines << word.left(width);
            word = word.mid(width);
        }
        line = word;
    }
    // An empty text still gives one empty line, so every cell has at least one line to print.
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

// The call (1 for the first) with which each cell became covered; 0 for a cell without a call.
QList<int> coveredAt(const Card &card, const QList<int> &calls)
{
    QList<int> at(card.cells.size());
    for (qsizetype cell = 0; cell < card.cells.size(); ++cell) {
        const int call = card.cells[cell];
        const qsizetype index = calls.indexOf(call);
        // With calls 7, 22, 40, a cell holding 22 is covered at call 2, a cell holding 55 never,
        // and a cell without a call at 0, as covered from the start.
        at[cell] = call == 0 ? 0 : index < 0 ? NeverCalled : int(index) + 1;
    }
    return at;
}

int completedAt(CellSet cells, const QList<int> &at)
{
    // A shape made only of cells without a call completes at 0, before the first call.
    int last = 0;
    for (qsizetype cell = 0; cell < at.size(); ++cell)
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
    // The bound leaves enough shapes after i to make up the rest, so the recursion tries every
    // choice of `needed` shapes, each once, in order. When no choice is possible, every bit stays
    // set.
    for (qsizetype i = first; i + needed <= shapes.size(); ++i) {
        const CellSet choice = fewestMissing(shapes, i + 1, needed - 1, missing | (shapes[i].cells & ~marked), marked);
        // On a tie the choice found first, in shape order, stays.
        if (std::popcount(choice) < std::popcount(best))
            best = choice;
    }
    return best;
}

} // namespace

CardCheck checkCard(const Card &card, const QList<int> &calls, const Pattern &pattern)
{
    CardCheck check;
    check.callsMade = int(calls.size());
    const QList<int> at = coveredAt(card, calls);
    // Marked takes in the cells without a call (at 0) as well as the called ones.
    for (qsizetype cell = 0; cell < at.size(); ++cell)
        if (at[cell] != NeverCalled)
            check.marked |= CellSet(1) << cell;

    QList<int> completions;
    for (const Shape &shape : pattern.shapes)
        completions << completedAt(shape.cells, at);
    QList<int> sorted = completions;
    std::sort(sorted.begin(), sorted.end());
    // The needed-th earliest completion is when the pattern completed: with needed 2 and
    // completions 5, 12 and never, it is call 12. `needed` is taken to be from 1 up to the shape
    // count.
    const int completeAt = sorted[pattern.needed - 1];
    if (completeAt != NeverCalled) {
        check.wins = true;
        check.completeAt = completeAt;
        // Every shape complete by that call is named, so more than `needed` can be listed:
        // completions 5, 12, 12 with needed 2 name three shapes.
        for (qsizetype i = 0; i < pattern.shapes.size(); ++i)
            if (completions[i] <= completeAt) {
                check.winningShapes << pattern.shapes[i].name;
                check.winningCells |= pattern.shapes[i].cells;
            }
        return check;
    }
    const CellSet missing = fewestMissing(pattern.shapes, 0, pattern.needed, 0, check.marked);
    for (qsizetype cell = 0; cell < card.cells.size(); ++cell)
        if (missing & (CellSet(1) << cell))
            check.stillNeeded << card.cells[cell];
    return check;
}

QString checkVerdict(const GameSetup &setup, const CardCheck &check, const Pattern &pattern)
{
    if (check.wins) {
        // The brackets with shape names appear only when the pattern has more than one shape.
        const bool named = pattern.shapes.size() > 1;
        //: %1 is the pattern, %2 its winning lines in brackets or nothing, as in " (row 2, column B)".
        return QCoreApplication::translate("CardCheck", "Wins with %1%2: complete at call %3; %4 calls made.")
            .arg(pattern.name,
                 named ? QStringLiteral(" (") + check.winningShapes.join(QStringLiteral(", ")) + u')' : QString())
            .arg(check.completeAt)
            .arg(check.callsMade);
    }
    const GameKind &kind = kindOf(setup);
    const qsizetype count = check.stillNeeded.size();
    //: %2 is what a call is ("number", "numbers", "words"), %3 the pattern, %4 the calls still needed.
    return QCoreApplication::translate("CardCheck", "Does not win yet: needs %1 more %2 for %3: %4.")
        .arg(count)
        .arg(kind.callNoun(count), pattern.name, kind.callList(setup, check.stillNeeded));
}

QString cardGridText(const GameSetup &setup, const Card &card, const CardCheck &check)
{
    const GameKind &kind = kindOf(setup);
    const Grid &grid = card.grid;
    const QString free = QStringLiteral("**");
    QList<QString> shown(card.cells.size());
    // Starting at 2 keeps each cell at least as wide as the ** of the free centre.
    qsizetype longest = 2;
    for (qsizetype cell = 0; cell < card.cells.size(); ++cell) {
        const int call = card.cells[cell];
        shown[cell] = call != 0 ? kind.cellText(setup, call) : grid.free & (CellSet(1) << cell) ? free : QString();
        longest = std::max(longest, shown[cell].size());
    }
    // A row of cards fits a terminal's 80 columns; longer entries wrap within their cell.
    const qsizetype width = std::min(longest, std::max<qsizetype>(2, TerminalWidth / grid.columns - 3));
    QList<QStringList> lines(card.cells.size());
    for (qsizetype cell = 0; cell < card.cells.size(); ++cell)
        lines[cell] = wrapped(shown[cell], width);

    QString text;
    const QString letters = kind.columnLetters(setup);
    if (!letters.isEmpty()) {
        QStringList header;
        for (const QChar letter : letters)
            header << (u' ' + QString(letter)).leftJustified(width + 2);
        // trimmed drops the last letter's padding and the leading space with it, so that space is
        // put back.
        text += header.join(u' ').trimmed().prepend(u' ') + u'\n';
    }
    // Numbers line up on the right, words read from the left.
    bool words = false;
    // One called cell whose text has a non-digit turns the whole card to left alignment.
    for (qsizetype cell = 0; cell < card.cells.size(); ++cell)
        if (card.cells[cell] != 0)
            words = words || std::any_of(shown[cell].begin(), shown[cell].end(), [](QChar c) { return !c.isDigit(); });
    const bool wraps = longest > width;
    for (int row = 0; row < grid.rows; ++row) {
        // A row is as tall as its most wrapped cell; shorter cells print blank lines below.
        qsizetype height = 1;
        for (int column = 0; column < grid.columns; ++column)
            height = std::max(height, lines[grid.cellAt(column, row)].size());
        for (qsizetype line = 0; line < height; ++line) {
            QStringList cells;
            for (int column = 0; column < grid.columns; ++column) {
                const int cell = grid.cellAt(column, row);
                const CellSet bit = CellSet(1) << cell;
                const QString part = lines[cell].value(line);
                const QString padded = words ? part.leftJustified(width) : part.rightJustified(width);
                const bool hasCall = card.cells[cell] != 0;
                // Square brackets go only on winning cells that hold a call or are free, so a
                // ticket's blank in a winning shape stays plain; round ones go only on called
                // cells, so a free cell outside the win shows without marks.
                if (check.winningCells & bit && (hasCall || grid.free & bit))
                    cells << u'[' + padded + u']';
                else if (check.marked & bit && hasCall)
                    cells << u'(' + padded + u')';
                else
                    cells << u' ' + padded + u' ';
            }
            text += cells.join(u' ') + u'\n';
        }
        // A blank line between rows is added only when some cell wraps.
        if (wraps && row + 1 < grid.rows)
            text += u'\n'; // rows of several lines kept apart
    }
    return text;
}

QString checkReport(const QString &code, const GameSetup &setup, CardNumber number, const QList<int> &calls,
                    const Pattern &pattern, bool *wins)
{
    // gameCard deals the card from the game's code, its setup and the card's number.
    const Card card = gameCard(code, setup, number);
    const CardCheck check = checkCard(card, calls, pattern);
    // `wins` may be null when only the text is wanted.
    if (wins)
        *wins = check.wins;
    //: The key under a card printed in a terminal; keep the brackets, n and ** as they are.
    const QString legend = card.grid.free ? QCoreApplication::translate("CardCheck", "(n) called  [n] winning  ** free")
                                          : QCoreApplication::translate("CardCheck", "(n) called  [n] winning");
    //: %2 is "card" or "ticket", %3 its number (12-3), %4 the pattern.
    return QCoreApplication::translate("CardCheck", "Game %1, %2 %3, pattern %4")
               .arg(code, kindOf(setup).cardNoun(), cardNumberText(number), pattern.name)
        + u'\n' + cardGridText(setup, card, check) + legend + u'\n' + checkVerdict(setup, check, pattern) + u'\n';
}
