/*
 * Keeps the layout's direction in step with a stored flag.
 */
#include "core/UIKit/AdaptiveLayoutGroup.h"

namespace OrvelUtils::OVToolkitUIElements::UIKit {

ENGINE_COMPONENT(AdaptiveLayoutGroup, "AdaptiveLayoutGroup");

void AdaptiveLayoutGroup::Describe(engine::Fields<AdaptiveLayoutGroup>& fields) {
    LinearLayout::Describe(fields.As<LinearLayout>());
    // Registered as a plain member, so filling it does not touch direction; OnCreate applies it
    // through SetIsVertical.
    fields.Add("_isVertical", &AdaptiveLayoutGroup::_isVertical);
}

void AdaptiveLayoutGroup::SetIsVertical(bool value) {
    _isVertical = value;
    direction = value ? engine::Axis::Vertical : engine::Axis::Horizontal;
}

}  // namespace OrvelUtils::OVToolkitUIElements::UIKit
