// The main menu's tuning, kept as a settings asset.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/SettingsAsset.h"

namespace Quillo::MainMenu {

struct MainMenuConfig : engine::SettingsAsset<MainMenuConfig> {
    static void Describe(engine::Fields<MainMenuConfig>& fields);

    float PlayButtonMinScale() const { return lockIconScaleRange.x; }
    float PlayButtonMaxScale() const { return lockIconScaleRange.y; }
    float PlayButtonPulseCycleDuration() const { return playButtonPulseCycleDuration; }
    float FocusDuration() const { return focusDuration; }
    float IconWidth() const { return iconWidth; }
    float SDistance() const { return sDistance; }

    engine::Vec2 lockIconScaleRange{0.95f, 1.05f};
    float playButtonPulseCycleDuration = 0.5f;  // seconds, half a beat
    float focusDuration = 0.75f;                // seconds
    float iconWidth = 1.943f;                   // world units
    float sDistance = 2.382f;                   // world units kept free between a launched icon and the edge
};

}  // namespace Quillo::MainMenu
