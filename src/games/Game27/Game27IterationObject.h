// One round of game 27: its three groups of one thing, and the pirates' animation of holding that thing up.
#pragma once

#include "engine/scene/Object.h"

namespace Quillo {

/// Entry k − 1 of `itemTemplates` is the group of k pieces, the one that k pirates share.
struct Game27IterationObject {
    static void Describe(engine::Fields<Game27IterationObject>& fields);

    std::vector<engine::Ref<engine::Object>> itemTemplates;
    std::string skeletalKey;
};

}  // namespace Quillo
