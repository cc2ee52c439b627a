/*
 * Seeds each GameRandom with a 64-bit FNV-1a hash of its code's Latin-1 bytes, so equal codes give
 * equal draws.
 */
#include "cards/GameRandom.h"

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

GameRandom::GameRandom(const QString &code) : state(fnv1a64(code.toLatin1()))
{}
