/*
 * Keeps the set of dealt cards as 96-bit keys in an open-addressed, linearly probed hash table
 * held in anonymous mapped memory. insert packs the card, finds its slot, stores the key when the
 * slot is empty and doubles the table once it is over three quarters full. Unmap releases the
 * pages with the byte count recorded when they were mapped.
 */
#include "cards/DealtCards.h"

#include <new>
#include <utility>

#include <sys/mman.h>

void DealtCards::Unmap::operator()(Key *table) const
{
    munmap(table, bytes);
}

DealtCards::Table DealtCards::emptyTable(size_t size)
{
    const size_t bytes = size * sizeof(Key);
    // A private anonymous mapping comes back zero-filled, and all zeros is the empty key, so the
    // table needs no clearing loop.
    void *pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    return Table(static_cast<Key *>(pages), Unmap{bytes});
}

DealtCards::Key DealtCards::keyOf(const BingoCard &card)
{
    unsigned __int128 packed = 0;
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 5; ++row)
            if (column != FreeColumn || row != FreeRow)
                packed = packed << 4 | unsigned(card.cells[column][row] - lowestNumber(column));
    return {{quint32(packed), quint32(packed >> 32), quint32(packed >> 64)}};
}

DealtCards::Key *DealtCards::slotFor(const Key &key)
{
    // The words mixed by multiplication, whose upper bits depend on every bit; linear probing from there.
    const quint64 mixed =
        ((quint64(key.words[1]) << 32 | key.words[0]) * 0x9e3779b97f4a7c15ULL + key.words[2]) * 0xc2b2ae3d27d4eb4fULL;
    // The mask wraps only because size is a power of two. Probing always finds a slot because the
    // table grows before it is full.
    const size_t mask = size - 1;
    for (size_t at = size_t(mixed >> 32) & mask;; at = (at + 1) & mask)
        if (table[at].empty() || table[at] == key)
            return &table[at];
}

void DealtCards::grow()
{
    // The old table stays mapped until every key is rehashed into the new one; its unique_ptr
    // unmaps it on return.
    const Table old = std::exchange(table, emptyTable(size * 2));
    const size_t oldSize = std::exchange(size, size * 2);
    for (size_t at = 0; at < oldSize; ++at)
        if (!old[at].empty())
            *slotFor(old[at]) = old[at];
}

bool DealtCards::insert(const BingoCard &card)
{
    const Key key = keyOf(card);
    Key *slot = slotFor(key);
    if (!slot->empty())
        return false;
    *slot = key;
    // With size 65,536 the table grows when count * 4 exceeds 196,608, that is, at the 49,153rd
    // card.
    if (++count * 4 > size * 3)
        grow();
    return true;
}
