// Tells the scene that the window changed size, at most once in half a second.
#pragma once

#include "engine/scene/SceneEvent.h"
#include "engine/ui/Layout.h"

namespace OrvelUtils::OVToolkitUtilities::ScreenUtils {

/// Sits on a rectangle that follows the screen. A change that comes too soon after the last one is dropped, not
/// postponed.
class DimensionsChangeChecker : public engine::LayoutComponent {
public:
    static constexpr float s_timeBetweenScreenChangeCalculations = 0.5f;  // game seconds
    static void Describe(engine::Fields<DimensionsChangeChecker>& fields);

private:
    void OnCreate() override;
    void OnSizeChanged() override;

    engine::SceneEvent<> _onDimensionsChange;
    float _lastScreenChangeCalculationTime = 0;  // game seconds
};

}  // namespace OrvelUtils::OVToolkitUtilities::ScreenUtils
