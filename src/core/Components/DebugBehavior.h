// Marks an object that is only for developers: it never shows in the app.
#pragma once

#include "engine/scene/Object.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

class DebugBehavior : public engine::Component {
    void OnCreate() override;
};

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
