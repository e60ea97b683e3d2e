// Short show and hide animations for panels, and a shuffle of places for a row of items.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/time/Ease.h"

namespace OrvelUtils::OVToolkitUtilities::ScreenUtils {

class OVTweener {
public:
    static constexpr float kSeconds = 0.3f;

    /// Each of these first finishes the object's running tweens, so a show that interrupts a hide ends visible, and a
    /// hide that interrupts a show ends hidden.
    static void ShowWithScale(engine::Object& item);
    static void HideWithScale(engine::Object& item);
    /// Slides in from the left, by the panel's own width.
    static void ShowWithSlide(engine::Object& item);
    static void HideWithSlide(engine::Object& item);

    /// `count` rounds, each `duration` long, in which the items are shuffled and then swap places in pairs; an odd
    /// last item keeps its place. The list is shuffled in place and may be read meanwhile.
    static void ShuffleAnimation(const std::shared_ptr<std::vector<engine::Ref<engine::Object>>>& items, int count,
                                 float duration, engine::Ease ease = engine::Ease::InOutSine);
};

}  // namespace OrvelUtils::OVToolkitUtilities::ScreenUtils
