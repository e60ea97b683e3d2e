// Where the pirates of game 27 stand when so many of them play.
#pragma once

#include "engine/scene/Object.h"

namespace Quillo {

struct PositionData {
    static void Describe(engine::Fields<PositionData>& fields);

    std::vector<engine::Ref<engine::Object>> skeletalPositions;
};

}  // namespace Quillo
