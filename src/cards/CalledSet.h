#pragma once
// Which calls of a game are made, answered in constant time: a bit for each call, set anew whenever the calls
// change, so that a board of a thousand entries asks for each cell without searching the calls.

#include <QBitArray>
#include <QList>

class CalledSet
{
public:
    CalledSet() = default;
    explicit CalledSet(const QList<int> &calls);

    bool contains(int call) const { return call > 0 && call < bits.size() && bits.testBit(call); }

private:
    QBitArray bits; // bit n for call n
};
