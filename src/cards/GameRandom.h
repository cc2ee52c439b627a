#pragma once
// The random source a game's sheets are dealt from. Its numbers must be the same on every machine and every
// build for ever, since a card is dealt again from its game code; so the generator and the bounded draw are
// written out here and never taken from a library:
//   seed      FNV-1a 64 over the six code characters (offset 0xcbf29ce484222325, prime 0x100000001b3)
//   generator SplitMix64: state += 0x9e3779b97f4a7c15; z = state; z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
//             z = (z ^ z >> 27) * 0x94d049bb133111eb; output z ^ z >> 31
//   below(n)  x = the output's upper 32 bits, drawn again while x >= 2^32 - 2^32 mod n; then x mod n
// Both are inline: dealing sheet 10,000 of a game draws 2.8 million times.

#include "cards/Dealing.h"

#include <QString>

class GameRandom final : public RandomSource
{
public:
    explicit GameRandom(const QString &code);

    quint64 next()
    {
        state += 0x9e3779b97f4a7c15ULL;
        quint64 z = state;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    quint32 below(quint32 bound) override
    {
        // The rejected top block, 2^32 mod bound values, is smaller than `bound`: no draw up to 2^32 - bound
        // is rejected, and the block's exact size (a division) is worked out only for the rare one above.
        quint32 x = quint32(next() >> 32);
        if (x > 0u - bound) {
            const quint32 rest = (0u - bound) % bound;
            while (x > 0xffffffffu - rest)
                x = quint32(next() >> 32);
        }
        return x % bound;
    }

private:
    quint64 state;
};
