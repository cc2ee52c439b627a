/*
 * Holds the newest game in play weakly: it lives only while some view holds it.
 */
#include "play/GameInPlay.h"

namespace {

std::weak_ptr<GamePlay> shared;

} // namespace

std::shared_ptr<GamePlay> gameInPlay()
{
    return shared.lock();
}

std::shared_ptr<GamePlay> newGameInPlay(std::function<QDateTime()> clock)
{
    auto play = std::make_shared<GamePlay>(std::move(clock));
    shared = play;
    return play;
}
