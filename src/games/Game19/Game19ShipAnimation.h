// Rocks a vessel up and down on the water, and dips it when a load lands on board.
#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Ease.h"

namespace Quillo {

class Game19ShipAnimation : public engine::Component {
public:
    static void Describe(engine::Fields<Game19ShipAnimation>& fields);

    /// Up to `yMax` and down to `yMin`, over and over while `loop` holds.
    void UpDownMovements();
    /// Sinks to `yShiftValue`, comes back up to `yMin`, and rocks on.
    void ShiftDown();

    // World heights.
    float yMax = 0;
    float yMin = 0;
    float yShiftValue = 0;
    float halfPeriod = 2;  // seconds
    engine::Ease ease = engine::Ease::InOutSine;
    bool loop = true;

private:
    void OnStart() override { UpDownMovements(); }
};

}  // namespace Quillo
