// A cloud of the picture game's sky: it drifts to the right for ever, and past the wrap line it comes round again
// far off on the left.
#pragma once

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace Quillo {

class Game12Cloud : public engine::Component {
public:
    static void Describe(engine::Fields<Game12Cloud>& fields);

    static constexpr float kSpeed = 20;     // canvas units a second
    static constexpr float kWrapBack = 30;  // world units

    engine::Ref<engine::Object> rightEnd;
    engine::Ref<engine::Object> cloudRT;

private:
    void OnCreate() override;
    void OnStart() override;
    engine::Routine Drift();
};

}  // namespace Quillo
