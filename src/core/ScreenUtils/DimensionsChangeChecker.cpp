/*
 * Turns the layout's size callback into a throttled scene event: a change is logged and raised
 * only if at least half a second of game time has passed since the last one let through.
 */
#include "core/ScreenUtils/DimensionsChangeChecker.h"

#include "engine/render/Screen.h"
#include "engine/time/Clock.h"

namespace OrvelUtils::OVToolkitUtilities::ScreenUtils {

ENGINE_COMPONENT(DimensionsChangeChecker, "DimensionsChangeChecker");

void DimensionsChangeChecker::Describe(engine::Fields<DimensionsChangeChecker>& fields) {
    fields.Add("_onDimensionsChange", &DimensionsChangeChecker::_onDimensionsChange);
}

void DimensionsChangeChecker::OnCreate() {
    // Counts creation as a change, so size changes during the first half second are dropped.
    _lastScreenChangeCalculationTime = static_cast<float>(engine::Clock::Get().gameTime());
}

void DimensionsChangeChecker::OnSizeChanged() {
    const auto now = static_cast<float>(engine::Clock::Get().gameTime());
    // A dropped call leaves the stored time alone, so a steady stream still gets through: after
    // creation at 0 s, changes at 0.6, 0.9 and 1.3 s raise the event at 0.6 and 1.3.
    if (now - _lastScreenChangeCalculationTime < s_timeBetweenScreenChangeCalculations) return;
    _lastScreenChangeCalculationTime = now;
    const engine::Screen& screen = engine::Screen::Get();
    engine::Log(fmt::format("Window dimensions changed to {}x{}", screen.width(), screen.height()));
    _onDimensionsChange.Raise();
}

}  // namespace OrvelUtils::OVToolkitUtilities::ScreenUtils
