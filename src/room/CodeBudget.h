#pragma once
// Wrong check codes and join keys cost the address they came from: five may be tried at once, and one more
// comes back each minute, so guessing a card's three characters from one address takes weeks. Page views and
// right codes cost nothing.

#include <QHash>
#include <QHostAddress>

#include <chrono>

class CodeBudget
{
public:
    static constexpr int atOnce = 5;
    static constexpr std::chrono::milliseconds refill{60000};

    // Whether `address` may try a code at `now` (milliseconds of a steady clock).
    bool allows(const QHostAddress &address, std::chrono::milliseconds now);
    // `address` tried a wrong one at `now`.
    void spend(const QHostAddress &address, std::chrono::milliseconds now);

private:
    struct Spent {
        int count = 0;
        std::chrono::milliseconds since{0}; // when the oldest of those still counted was last given back
    };
    // Gives back what has come back to `address` by `now`; forgets an address whose budget is whole again, so the
    // table holds only the addresses that tried wrong codes in the last minutes.
    void refund(const QHostAddress &address, std::chrono::milliseconds now);

    QHash<QHostAddress, Spent> spent;
};
