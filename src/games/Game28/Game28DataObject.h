// One side of game 28: its drop area and its rows of places for each count.
#pragma once

#include "games/Game28/Game28SlotHolder.h"

namespace Quillo {

/// One side. Entry k − 1 of `slotsList` is the holder with k places. The left side's drop area has "Left" in its
/// name, the right side's does not.
struct Game28DataObject {
    static void Describe(engine::Fields<Game28DataObject>& fields);

    std::vector<engine::Ref<engine::Object>> GetSlotTransforms(int objectCount) const;

    std::vector<Game28SlotHolder> slotsList;
    engine::Ref<engine::Object> dropArea;
};

}  // namespace Quillo
