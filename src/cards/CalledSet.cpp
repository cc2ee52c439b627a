/*
 * Builds once from a call list the bits that contains() reads by index.
 */
#include "cards/CalledSet.h"

#include <algorithm>

CalledSet::CalledSet(const QList<int> &calls)
{
    const auto highest = std::max_element(calls.cbegin(), calls.cend());
    // An empty list gives no bits.
    bits.resize(highest == calls.cend() ? 0 : std::max(0, *highest) + 1);
    for (const int call : calls)
        if (call > 0)
            bits.setBit(call);
}
