// Season's decorations on a screen: shown while the seasonal theme is on, hidden otherwise.
#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace Orvel::core_utils::ThematicPopUp {

/// Follows the stored choice every frame, so that an accept in a pop-up over the screen shows them at once.
class ThematicDecor : public engine::Component {
public:
    static void Describe(engine::Fields<ThematicDecor>& fields);

private:
    void OnStart() override { Follow(); }
    void OnFrame(float) override { Follow(); }
    void Follow();

    std::vector<engine::Ref<engine::Object>> decorations;
};

}  // namespace Orvel::core_utils::ThematicPopUp
