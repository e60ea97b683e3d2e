// A character in the world that idles, and acts once when it is tapped.
#pragma once

#include "engine/audio/Clip.h"
#include "engine/input/Handlers.h"
#include "engine/skeleton/Skeleton.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

class PlayableSkeleton : public engine::Component, public engine::PointerClickHandler {
public:
    static void Describe(engine::Fields<PlayableSkeleton>& fields);
    void OnPointerClick(engine::PointerEvent& event) override;

protected:
    void OnStart() override;
    virtual void PlayTapSound();

private:
    void PlayIdle();

    std::string _idleKey = "idle";
    std::string _actionKey = "action";
    std::shared_ptr<engine::Clip>
        _soundTap;  // not played itself: it switches the click of the object's sound player on
    engine::Ref<engine::Skeleton> _skeletalAnimation;
    bool _isPlaying = false;
};

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
