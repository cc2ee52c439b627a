#pragma once
// The cards a game has dealt, so that a repeat is dealt again. Sheet 10,000 of a game is dealt after 40,000
// cards, all of them looked up, so this is the check's hot spot: each card is packed exactly into 96 bits
// (each number's place in its column's fifteen, four bits a cell) and kept in one open-addressed table,
// with no allocation per card. The table is mapped zeroed from the system rather than filled with zeros here: a
// page of it costs only once a card lands in it, so dealing a few sheets touches a few pages. (calloc does so
// only while the heap's top is fresh; the export keeps freed memory in its heap, and calloc cleared all of it.)

#include "cards/Dealing.h"

#include <QtGlobal>

#include <memory>

class DealtCards
{
public:
    // True when the card is new, and keeps it; false when it was dealt before.
    bool insert(const BingoCard &card);

private:
    // Three words, not two 64-bit halves: the table is a quarter smaller, and filling it (page by page) is
    // a good part of its cost.
    struct Key {
        quint32 words[3]{}; // B, I, G and O: 20 bits each; N: 16 bits
        bool operator==(const Key &) const = default;
        bool empty() const
        {
            return (words[0] | words[1] | words[2]) == 0;
        } // no card packs so: a column's numbers differ
    };
    struct Unmap {
        size_t bytes = 0;
        void operator()(Key *table) const;
    };
    using Table = std::unique_ptr<Key[], Unmap>;
    static Table emptyTable(size_t size);
    static Key keyOf(const BingoCard &card);
    Key *slotFor(const Key &key);
    void grow();

    // A power of two, at most three quarters full; room for the 40,000 cards of a whole game at first.
    size_t size = 1 << 16;
    Table table = emptyTable(size);
    size_t count = 0;
};
