/*
 * Switches its whole object off as soon as the component is created, whatever the build.
 */
#include "core/Components/DebugBehavior.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

using namespace engine;

ENGINE_COMPONENT(DebugBehavior, "DebugBehavior");

void DebugBehavior::OnCreate() {
    object().SetActive(false);
}

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
