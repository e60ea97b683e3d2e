// Small components that older scenes carry and that change nothing while the app runs.
#pragma once

#include "engine/scene/Object.h"
#include "engine/skeleton/SkeletonData.h"

namespace Quillo {

/// Holds the three shapes of a pop-up, one per kind of screen.
class ClickChecker : public engine::Component {
public:
    static void Describe(engine::Fields<ClickChecker>& fields);

    engine::Ref<engine::Object> _popUpTablet, _popUpLongPhone, _popUpPhone;
};

/// Once mended the back button's drawing order; now it does nothing when it starts.
class BackButtonLayerFix : public engine::Component {};

/// A tool for whoever lays out a map: `Assign` gives the figure of each map object (child 0 of its child 1) the
/// skeleton of the same index. The app itself never calls it.
class EditorAssignHelper : public engine::Component {
public:
    static void Describe(engine::Fields<EditorAssignHelper>& fields);
    void Assign();

    std::vector<engine::Ref<engine::Object>> mapObjects;
    std::vector<std::shared_ptr<engine::SkeletonData>> skeletalAnimations;
};

}  // namespace Quillo
