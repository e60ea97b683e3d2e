// Lets the graphics of a canvas take touches.
#pragma once

#include "engine/input/Raycaster.h"

namespace engine {

/// It serves everything below its object, except the branches that have a raycaster of their own.
class GraphicRaycaster : public Raycaster {
public:
    void Raycast(Vec2 screenPosition, std::vector<Hit>& hits) override;
};

}  // namespace engine
