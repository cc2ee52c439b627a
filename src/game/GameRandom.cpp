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
    // Rejecting the top partial block keeps every result equally likely.
    const quint64 limit = (quint64(1) << 32) - ((quint64(1) << 32) % bound);
    quint64 x;
    do
        x = next() >> 32;
    while (x >= limit);
    return quint32(x % bound);
}
