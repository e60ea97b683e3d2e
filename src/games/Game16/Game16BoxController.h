// A box of game 16, with the place in it where each kind of item comes to rest.
#pragma once

#include "engine/scene/Object.h"

class Game16BoxController : public engine::Component {
public:
    static void Describe(engine::Fields<Game16BoxController>& fields);

    /// By kind, as in the boxes' picture lists.
    std::vector<engine::Ref<engine::Object>> finalPositions;
};
