// Shows the app's version and build code in its object's label.
#pragma once

#include "engine/scene/Object.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

class AppBuild : public engine::Component {
    void OnStart() override;
};

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
