// The places of one side of game 28 for one count, and the number that shows the count.
#pragma once

#include "engine/render/Sprite.h"

namespace Quillo {

/// The places of one side for one count. The holder for count k has exactly k places.
struct Game28SlotHolder {
    static void Describe(engine::Fields<Game28SlotHolder>& fields);

    /// The places in the order the copies fill them.
    std::vector<engine::Ref<engine::Object>> GetSlotsTransform() const;

    engine::Ref<engine::Sprite> numberRenderer;  // its picture is the count; the game only scales it
    std::vector<engine::Ref<engine::Sprite>> slots;
};

}  // namespace Quillo
