// Lifts the camera of the tree-climbing game after the climber, up to the top of the tree.
#pragma once

#include "engine/scene/Object.h"

namespace Quillo {

class MoveCamera : public engine::Component {
public:
    static void Describe(engine::Fields<MoveCamera>& fields);

    /// Rises by `position` world units over `duration` seconds, but never past the top of the tree.
    void MoveUp(float position, float duration);

    float targetPos = 0;  // the world y on its way
};

}  // namespace Quillo
