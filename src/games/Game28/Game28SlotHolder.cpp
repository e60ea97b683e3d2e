/*
 * Registers the holder's fields and hands out the scene objects of its slot sprites as a fresh
 * list, in the order of `slots`.
 */
#include "games/Game28/Game28SlotHolder.h"

namespace Quillo {

using namespace engine;

void Game28SlotHolder::Describe(Fields<Game28SlotHolder>& fields) {
    fields.Add("numberRenderer", &Game28SlotHolder::numberRenderer).Required();
    fields.Add("slots", &Game28SlotHolder::slots);
}

std::vector<Ref<Object>> Game28SlotHolder::GetSlotsTransform() const {
    std::vector<Ref<Object>> places;
    for (const Ref<Sprite>& slot : slots) places.emplace_back(slot->object());
    return places;
}

}  // namespace Quillo
