#pragma once
// How fast a live connection may send: a page sends a message a tap, so a few at once and a few a second after
// are plenty. A connection that sends more is no page, and is cut before its messages cost the game anything.

#include <chrono>

class MessagePace
{
public:
    static constexpr int atOnce = 30;
    static constexpr int perSecond = 5;

    // Whether one more message may come at `now` (milliseconds of a steady clock).
    bool allows(std::chrono::milliseconds now);

private:
    static constexpr std::chrono::milliseconds each{1000 / perSecond};
    static constexpr std::chrono::milliseconds whole = atOnce * each;

    std::chrono::milliseconds credit = whole; // time's worth of messages still to come
    std::chrono::milliseconds last{0};
};
