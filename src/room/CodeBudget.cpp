/*
 * refund runs before each check and spend, so a count is always current when it is read or raised.
 */
#include "room/CodeBudget.h"

bool CodeBudget::allows(const QHostAddress &address, std::chrono::milliseconds now)
{
    refund(address, now);
    return spent.value(address).count < atOnce;
}

void CodeBudget::spend(const QHostAddress &address, std::chrono::milliseconds now)
{
    refund(address, now);
    Spent &entry = spent[address];
    if (entry.count == 0)
        entry.since = now;
    ++entry.count;
}

void CodeBudget::refund(const QHostAddress &address, std::chrono::milliseconds now)
{
    const auto found = spent.find(address);
    if (found == spent.end())
        return;
    // Only whole refills are given back, and `since` moves by them alone. With count 5, since 0
    // and now 150000, back is 2, count becomes 3 and since becomes 120000.
    const auto back = (now - found->since) / refill;
    if (back <= 0)
        return;
    if (back >= found->count) {
        spent.erase(found);
        return;
    }
    found->count -= int(back);
    found->since += back * refill;
}
