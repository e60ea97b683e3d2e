// A frame-rate read-out that stays across scenes.
#pragma once

#include "core/Components/FrameRate.h"
#include "engine/ui/Text.h"

namespace CoreUtils {

class FpsStats : public engine::Component {
public:
    static void Describe(engine::Fields<FpsStats>& fields);

private:
    void OnStart() override;
    void OnFrame(float seconds) override;

    engine::Ref<engine::Text> fpsText;
    FrameRate rate;
};

}  // namespace CoreUtils
