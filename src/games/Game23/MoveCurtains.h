// One curtain of the stage, drawn aside to open and back to close.
#pragma once

#include "engine/render/Sprite.h"

namespace Quillo {

class MoveCurtains : public engine::Component {
public:
    static void Describe(engine::Fields<MoveCurtains>& fields);

    /// Each starts the move and ends a frame later, without waiting for it.
    engine::Routine MoveInside();
    engine::Routine MoveOutSide();

private:
    engine::Ref<engine::Sprite> _curtain;
    float _xPositionInside = 0;   // world x of the closed curtain
    float _xPositionOutside = 0;  // world x of the open one
    float _duration = 1;
};

}  // namespace Quillo
