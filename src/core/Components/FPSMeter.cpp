/*
 * Rewrites the label each frame from a smoothed rate, and counts calls of the Restart action as
 * taps.
 */
#include "core/Components/FPSMeter.h"

#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

using namespace engine;

namespace {

constexpr double kDoubleTapSeconds = 0.3;

}  // namespace

ENGINE_COMPONENT(FPSMeter, "FPSMeter");

void FPSMeter::Describe(Fields<FPSMeter>& fields) {
    fields.Action("Restart", &FPSMeter::Restart);
}

void FPSMeter::OnFrame(float seconds) {
    object().Require<Text>().text = "fps: " + std::to_string(rate.After(seconds));
}

void FPSMeter::Restart() {
    const double now = Clock::Get().gameTime();
    // Taps at 10.0 and 10.2 s reload the active scene; at 10.0 and 10.4 s the second becomes the
    // first of a new pair.
    if (now - _lastTapTime < kDoubleTapSeconds) {
        World::Get().LoadScene(World::Get().activeScene());
    } else {
        _lastTapTime = now;
    }
}

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
