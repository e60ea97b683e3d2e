// Lets a button change scene in scene data: its click event names this component's `GoToScene`.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

class SceneSwitcher : public engine::Component {
public:
    static void Describe(engine::Fields<SceneSwitcher>& fields);

    /// A 1 s change through white, run on this component.
    void GoToScene(std::string sceneName);
};

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
