/*
 * Passes a pointer click on to a scene event, without the click's details: the listeners get no
 * arguments and cannot tell where the tap was.
 */
#include "core/Components/ClickCollider.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

using namespace engine;

ENGINE_COMPONENT(ClickCollider, "ClickCollider");

void ClickCollider::Describe(Fields<ClickCollider>& fields) {
    fields.Add("_clickHandler", &ClickCollider::_clickHandler);
}

void ClickCollider::OnPointerClick(PointerEvent&) {
    Log("OnPointerClick --------------------------------------------------");
    _clickHandler.Raise();
}

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
