#include "display/RoomInPlay.h"

namespace {

std::weak_ptr<RoomServer> shared;

} // namespace

std::shared_ptr<RoomServer> roomInPlay()
{
    return shared.lock();
}

std::shared_ptr<RoomServer> roomFor(const std::shared_ptr<GamePlay> &play)
{
    if (std::shared_ptr<RoomServer> room = shared.lock())
        return room;
    auto room = std::make_shared<RoomServer>(play);
    shared = room;
    return room;
}
