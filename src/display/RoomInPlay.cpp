#include "display/RoomInPlay.h"

#include "language/Languages.h"
#include "language/Translations.h"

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
    // Each phone gets its own language where the program has it, else the program's.
    QStringList shipped;
    for (const ShippedLanguage &language : shippedLanguages())
        shipped << language.code;
    room->setLanguages({translationsFolder(), shipped, currentLanguage()});
    shared = room;
    return room;
}
