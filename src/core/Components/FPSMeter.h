// Shows the frame rate in its object's label, and reloads the scene on a double tap.
#pragma once

#include "core/Components/FrameRate.h"
#include "engine/scene/Object.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

class FPSMeter : public engine::Component {
public:
    static void Describe(engine::Fields<FPSMeter>& fields);

    void Restart();

private:
    void OnFrame(float seconds) override;

    CoreUtils::FrameRate rate;
    double _lastTapTime = 0;
};

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
