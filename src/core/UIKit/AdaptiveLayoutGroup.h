// A linear layout that can be switched between a column and a row.
#pragma once

#include "engine/ui/LayoutGroups.h"

namespace OrvelUtils::OVToolkitUIElements::UIKit {

class AdaptiveLayoutGroup : public engine::LinearLayout {
public:
    AdaptiveLayoutGroup() : LinearLayout(engine::Axis::Vertical) {}
    static void Describe(engine::Fields<AdaptiveLayoutGroup>& fields);

    bool IsVertical() const { return _isVertical; }
    void SetIsVertical(bool value);

private:
    void OnCreate() override { SetIsVertical(_isVertical); }

    bool _isVertical = true;
};

}  // namespace OrvelUtils::OVToolkitUIElements::UIKit
