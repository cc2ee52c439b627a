// Own words and own pictures: a game's calls are the entries of its list (words, or the names of the pictures in
// its folder), call n the n-th entry, dealt onto square cards of 3, 4 or 5 cells a side whose centre, on an odd
// size, is free unless the user left it out.

#include "cards/EntryList.h"
#include "cards/GameKind.h"
#include "cards/GameRandom.h"
#include "text/QuotedText.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace {

// The number of sets of k from n, or `cap` when that is smaller.
quint64 setsOf(int n, int k, quint64 cap)
{
    unsigned __int128 sets = 1;
    for (int i = 1; i <= k; ++i) {
        sets = sets * unsigned(n - k + i) / unsigned(i); // exact: the number of sets of i from n - k + i
        if (sets > cap)
            return cap;
    }
    return quint64(sets);
}

// The places as a key of two bytes each.
QByteArray keyOf(const QList<int> &places)
{
    QByteArray key(places.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < places.size(); ++i) {
        key[2 * i] = char(places[i] >> 8);
        key[2 * i + 1] = char(places[i]);
    }
    return key;
}

// `set` (ascending places below n) made the next set in lexicographic order; the last is followed by the first.
void stepToNextSet(QList<int> &set, int n)
{
    const int k = int(set.size());
    int i = k - 1;
    while (i >= 0 && set[i] == n - k + i)
        --i;
    if (i < 0) {
        std::iota(set.begin(), set.end(), 0);
        return;
    }
    ++set[i];
    for (int j = i + 1; j < k; ++j)
        set[j] = set[i] + j - i;
}

// Deals a list game's cards by the game's own rule, fixed for ever since a card is dealt again from its code:
//  1. The set. The list's places 0 .. n-1 are kept in an array that starts in order and is shuffled in part for
//     each card (Fisher-Yates from the front: for i = 0 .. k-1, swap place i with place i + below(n - i)); its
//     first k places, in ascending order, are the card's set (k: the cells that take a call).
//  2. No set twice. A set dealt before in this round is replaced by the next set in lexicographic order that
//     was not, the last set followed by the first. A round ends when each of the C(n, k) sets has been dealt
//     once; the next round starts afresh. So no two cards share a set while the list allows it: not before all
//     C(n, k) sets are out, which for most lists is more cards than a game of 10,000 sheets has. The stepping
//     ends, since a round that is not over has a set left, after at most as many steps as sets dealt.
//  3. The arrangement. The set's places are shuffled (Fisher-Yates from the back: for i = k-1 .. 1, swap place
//     i with place below(i + 1)) and fill the cells in cell order (column by column, each from the top),
//     skipping the free centre.
//  4. No card twice. Once sets come again (a game may reach a second round), a card equal cell for cell to one
//     dealt before is replaced by the next arrangement in lexicographic order (std::next_permutation), at most
//     once for each card dealt. With 8 cells there are 40,320 arrangements of a set, more than the 40,000 cards
//     of a game, so the cards of a game all differ even when every card has the same set.
class ListDealer final : public SheetDealer
{
public:
    ListDealer(const QString &code, const GameSetup &setup, const Grid &grid)
        : random(code), grid(grid), perSheet(setup.perPage), places(setup.entries.size()),
          cellsToFill(std::min(grid.cellCount() - std::popcount(grid.free), int(setup.entries.size())))
    {
        std::iota(places.begin(), places.end(), 0);
        const quint64 cardsInGame = quint64(LastGameSheet) * quint64(perSheet);
        setsInRound = setsOf(int(places.size()), cellsToFill, cardsInGame + 1);
        remembersCards = setsInRound <= cardsInGame;
    }

    QList<Card> nextSheet() override
    {
        QList<Card> cards;
        for (int card = 0; card < perSheet; ++card)
            cards << nextCard();
        return cards;
    }

private:
    Card nextCard()
    {
        const int n = int(places.size());
        for (int i = 0; i < cellsToFill; ++i)
            std::swap(places[i], places[i + int(random.below(quint32(n - i)))]);
        QList<int> set = places.first(cellsToFill);
        std::sort(set.begin(), set.end());

        if (quint64(roundSets.size()) == setsInRound)
            roundSets.clear();
        while (roundSets.contains(keyOf(set)))
            stepToNextSet(set, n);
        roundSets.insert(keyOf(set));

        QList<int> order = set;
        for (int i = cellsToFill - 1; i > 0; --i)
            std::swap(order[i], order[random.below(quint32(i + 1))]);
        if (remembersCards) {
            for (qsizetype tries = 0; tries < dealtCards.size() && dealtCards.contains(keyOf(order)); ++tries)
                std::next_permutation(order.begin(), order.end());
            dealtCards.insert(keyOf(order));
        }

        Card card{grid, QList<int>(grid.cellCount())};
        qsizetype next = 0;
        for (int cell = 0; cell < grid.cellCount() && next < order.size(); ++cell)
            if (!(grid.free & (CellSet(1) << cell)))
                card.cells[cell] = order[next++] + 1;
        return card;
    }

    GameRandom random;
    Grid grid;
    int perSheet;
    QList<int> places;
    int cellsToFill;
    quint64 setsInRound;
    bool remembersCards;
    QSet<QByteArray> roundSets;
    QSet<QByteArray> dealtCards;
};

const QString Letters = QStringLiteral("BINGO");

// What own words and own pictures share: everything but their names.
class ListKind : public GameKind
{
public:
    int callCount(const GameSetup &setup) const override { return int(setup.entries.size()); }
    QString callText(const GameSetup &setup, int call) const override { return setup.entries.value(call - 1); }
    QString callList(const GameSetup &setup, const QList<int> &calls) const override
    {
        QStringList texts;
        for (const int call : calls)
            texts << callText(setup, call);
        return typedEntries(texts);
    }
    // An entry may hold commas of its own: a dot between entries keeps them apart without doubling any.
    QString callsShown(const GameSetup &setup, const QList<int> &calls) const override
    {
        QStringList texts;
        for (const int call : calls)
            texts << callShown(setup, call);
        return texts.join(QStringLiteral(" \u00b7 "));
    }

    // Entries separated by commas, a comma inside an entry doubled: the one reading whatever the list holds.
    bool readCalls(const GameSetup &setup, const QString &text, QList<int> *calls, QString *error) const override
    {
        QHash<QString, int> callOf;
        for (qsizetype i = 0; i < setup.entries.size(); ++i)
            callOf.insert(entryKey(setup.entries[i]), int(i) + 1);
        const QStringList typed = typedEntriesRead(text);
        QList<int> read;
        for (qsizetype at = 0; at < typed.size(); ++at) {
            const int call = callOf.value(entryKey(typed[at]));
            if (call == 0) {
                *error = notAnEntry(setup, typed.mid(at), callOf);
                return false;
            }
            if (read.contains(call)) {
                *error = QCoreApplication::translate("GameKind", "\"%1\" is called twice.")
                             .arg(quotable(callText(setup, call)));
                return false;
            }
            read << call;
        }
        *calls = read;
        return true;
    }

    // The entries in the list's order, in rows about as many as the row is long.
    QList<BoardRow> board(const GameSetup &setup) const override
    {
        const int count = callCount(setup);
        const int perRow = std::max(1, int(std::ceil(std::sqrt(double(count)))));
        QList<BoardRow> rows;
        for (int call = 1; call <= count; ++call) {
            if ((call - 1) % perRow == 0)
                rows.append(BoardRow());
            rows.last().calls << call;
        }
        return rows;
    }

    Grid grid(const GameSetup &setup) const override { return squareGrid(setup.gridSize, setup.freeCentre); }
    QString columnLetters(const GameSetup &setup) const override
    {
        return setup.gridSize == Letters.size() ? Letters : QString();
    }
    int cardsPerSheet(const GameSetup &setup) const override { return setup.perPage; }
    QList<int> gridSizes() const override { return {3, 4, 5}; }
    QList<int> perPageChoices() const override { return {1, 2, 4}; }
    bool freeCentreOptional() const override { return true; }
    std::unique_ptr<SheetDealer> dealer(const QString &code, const GameSetup &setup) const override
    {
        return std::make_unique<ListDealer>(code, setup, grid(setup));
    }
    QList<Pattern> patterns(const GameSetup &setup) const override
    {
        return squarePatterns(grid(setup), columnLetters(setup));
    }
    QStringList stages(const GameSetup &) const override
    {
        return {QStringLiteral("line"), QStringLiteral("two-lines"), QStringLiteral("full")};
    }

private:
    // Why the first of `typed` is no entry; when it and the next ones are one entry holding commas, how to
    // type it.
    QString notAnEntry(const GameSetup &setup, const QStringList &typed, const QHash<QString, int> &callOf) const
    {
        qsizetype mostParts = 1; // of an entry split at its commas
        for (const QString &entry : setup.entries)
            mostParts = std::max(mostParts, entry.count(u',') + 1);
        for (qsizetype taken = 2; taken <= std::min(mostParts, typed.size()); ++taken) {
            if (const int call = callOf.value(entryKey(typed.first(taken).join(u','))); call != 0)
                //: %2 is what the game's calls are: "words" or "pictures".
                return QCoreApplication::translate("GameKind",
                                                   "\"%1\" is not one of the game's %2; to name \"%3\", double "
                                                   "its commas: \"%4\".")
                    .arg(quotable(typed.first()), callNoun(2), quotable(callText(setup, call)),
                         quotable(typedEntries({callText(setup, call)})));
        }
        //: %2 is what the game's calls are: "words" or "pictures".
        return QCoreApplication::translate("GameKind", "\"%1\" is not one of the game's %2.")
            .arg(quotable(typed.first()), callNoun(2));
    }
};

class OwnWords final : public ListKind
{
public:
    QString name() const override { return QCoreApplication::translate("GameKind", "Own words"); }
    QString id() const override { return QStringLiteral("words"); }
    QString callNoun(qsizetype count) const override
    {
        return count == 1 ? QCoreApplication::translate("GameKind", "word")
                          : QCoreApplication::translate("GameKind", "words");
    }
    EntrySource entrySource() const override { return EntrySource::WordList; }
};

class OwnPictures final : public ListKind
{
public:
    QString name() const override { return QCoreApplication::translate("GameKind", "Own pictures"); }
    QString id() const override { return QStringLiteral("pictures"); }
    QString callNoun(qsizetype count) const override
    {
        return count == 1 ? QCoreApplication::translate("GameKind", "picture")
                          : QCoreApplication::translate("GameKind", "pictures");
    }
    EntrySource entrySource() const override { return EntrySource::PictureFolder; }
};

} // namespace

const GameKind &ownWordsKind()
{
    static const OwnWords kind;
    return kind;
}

const GameKind &ownPicturesKind()
{
    static const OwnPictures kind;
    return kind;
}
