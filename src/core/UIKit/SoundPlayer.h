// Plays the click sound, for the button on its object or on request, and calls back when it has been heard.
#pragma once

#include "core/UIKit/UIKitConfig.h"
#include "engine/scene/Object.h"

namespace OrvelUtils::OVToolkitUIElements::UIKit {

class SoundPlayer : public engine::Component {
public:
    static void Describe(engine::Fields<SoundPlayer>& fields);

    void PlayClickSound() { PlayClickSound(nullptr); }
    /// Ignored while an earlier call's callback is pending.
    void PlayClickSound(std::function<void()> onFinishCallback);

private:
    void OnStart() override;
    engine::Routine FinishClick();

    std::shared_ptr<UIKitSounds> _uiSounds = UIKitSounds::Load("UIKitSounds");
    std::function<void()> _clickCallback;
    bool _isPlaying = false;
};

}  // namespace OrvelUtils::OVToolkitUIElements::UIKit
