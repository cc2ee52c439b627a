#pragma once
// Dealing the numbers of a sheet: four cards, each five columns of numbers from the column's own range of
// fifteen, the centre left free. A pure function of the random source it is given.

#include "cards/Card.h"

#include <QRandomGenerator>

#include <array>
#include <cstdint>

// Where the randomness comes from; tests hand in a seeded or scripted one.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // A uniformly chosen whole number in [0, bound).
    virtual quint32 below(quint32 bound) = 0;
};

// Seeded from the system's entropy; what the program deals with.
class SystemRandom : public RandomSource
{
public:
    SystemRandom();
    quint32 below(quint32 bound) override;

private:
    QRandomGenerator generator;
};

// Reproducible deals for tests and benchmarks.
class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(quint32 seed) : generator(seed) {}
    quint32 below(quint32 bound) override { return generator.bounded(bound); }

private:
    QRandomGenerator generator;
};

// One card: cells[column][row], column 0 is "B", row 0 the top. The free centre holds 0.
struct BingoCard {
    std::array<std::array<int32_t, 5>, 5> cells{};
    bool operator==(const BingoCard &) const = default;
};

// Cards 1 to 4: top left, top right, bottom left, bottom right.
struct BingoSheet {
    std::array<BingoCard, 4> cards{};
    bool operator==(const BingoSheet &) const = default;
};

inline constexpr int FreeColumn = 2;
inline constexpr int FreeRow = 2;

inline constexpr int lowestNumber(int column)
{
    return 15 * column + 1;
}
inline constexpr int highestNumber(int column)
{
    return lowestNumber(column) + 14;
}

// A whole new sheet: 20 independent column deals, the "N" centre of every card left free.
BingoSheet DealSheet(RandomSource &random);
BingoCard DealCard(RandomSource &random);

// A 75-ball card as any card is seen by the check and the board, and back: cell (column, row) is the same.
Card gridCard(const BingoCard &card);
BingoCard bingoCard(const Card &card);
