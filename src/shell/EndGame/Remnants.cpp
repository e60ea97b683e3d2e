/*
 * Makes three components known to the engine by name and describes the fields of two of them; only
 * `EditorAssignHelper` has a method that works on its fields.
 */
#include "shell/EndGame/Remnants.h"

#include "engine/skeleton/UiSkeleton.h"

namespace Quillo {

ENGINE_COMPONENT(ClickChecker, "ClickChecker");
ENGINE_COMPONENT(BackButtonLayerFix, "BackButtonLayerFix");
ENGINE_COMPONENT(EditorAssignHelper, "EditorAssignHelper");

void ClickChecker::Describe(engine::Fields<ClickChecker>& fields) {
    fields.Add("_popUpTablet", &ClickChecker::_popUpTablet);
    fields.Add("_popUpLongPhone", &ClickChecker::_popUpLongPhone);
    fields.Add("_popUpPhone", &ClickChecker::_popUpPhone);
}

void EditorAssignHelper::Describe(engine::Fields<EditorAssignHelper>& fields) {
    fields.Add("mapObjects", &EditorAssignHelper::mapObjects);
    fields.Add("skeletalAnimations", &EditorAssignHelper::skeletalAnimations);
}

void EditorAssignHelper::Assign() {
    // The shorter list sets the limit: with five objects and three skeletons, objects 3 and 4 stay
    // as they are.
    const size_t count = std::min(mapObjects.size(), skeletalAnimations.size());
    for (size_t index = 0; index < count; ++index) {
        const auto& children = mapObjects[index]->children();
        // An object without that figure is passed over together with its skeleton, so later pairs
        // keep their indices.
        if (children.size() < 2 || children[1]->children().empty()) continue;
        if (auto* figure = children[1]->children()[0]->Get<engine::UiSkeleton>()) {
            figure->SetData(skeletalAnimations[index]);
        }
    }
}

}  // namespace Quillo
