// The settings assets of the UI kit.
#pragma once

#include "engine/audio/Clip.h"
#include "engine/scene/SettingsAsset.h"

namespace OrvelUtils::OVToolkitUIElements::UIKit {

// Carries no settings of its own; Adjuster registers a pointer to one.
struct UIKitConfig : engine::SettingsAsset<UIKitConfig> {};

struct UIKitSounds : engine::SettingsAsset<UIKitSounds> {
    static void Describe(engine::Fields<UIKitSounds>& fields) { fields.Add("SoundClick", &UIKitSounds::SoundClick); }

    // Played by SoundPlayer for a click, which stays silent when it has no UIKitSounds asset.
    std::shared_ptr<engine::Clip> SoundClick;
};

}  // namespace OrvelUtils::OVToolkitUIElements::UIKit
