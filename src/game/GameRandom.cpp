#include "game/GameRandom.h"

namespace {

quint64 fnv1a64(const QByteArray &bytes)
{
    quint64 hash = 0xcbf29ce484222325ULL;
    for (const char byte : bytes) {
        hash ^= quint8(byte);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

} // namespace

GameRandom::GameRandom(const QString &code) : state(fnv1a64(code.toLatin1())) {}

quint64 GameRandom::next()
{
    state += 0x9e3779b97f4a7c15ULL;
    quint64 z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

quint32 GameRandom::below(quint32 bound)
{
    // Rejecting the top partial block keeps every result equally likely. `rest` is 2^32 mod bound, worked out
    // in 32 bits (a 64-bit division per draw would cost more than the generator).
    const quint32 rest = (0u - bound) % bound;
    quint32 x;
    do
        x = quint32(next() >> 32);
    while (x > 0xffffffffu - rest);
    return x % bound;
}
