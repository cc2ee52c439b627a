/*
 * A token bucket counted in time: each message costs 200 ms of credit, capped at 6,000 ms.
 */
#include "room/MessagePace.h"

#include <algorithm>

bool MessagePace::allows(std::chrono::milliseconds now)
{
    credit = std::min(whole, credit + std::max(now - last, std::chrono::milliseconds(0)));
    last = now;
    if (credit < each)
        return false;
    credit -= each;
    return true;
}
