// One animal of game 25: its place on the land or in the sea, the shadow it gets there, and its drop area.
#pragma once

#include "gameplay/CommonDragAndDropSystem/CommonDraggableElement.h"

namespace Quillo {

struct Game25ItemsDataHolder {
    using Element = CommonDragAndDropSystem::CommonDraggableElement;

    static void Describe(engine::Fields<Game25ItemsDataHolder>& fields);

    Game25ItemsDataHolder() = default;
    Game25ItemsDataHolder(engine::Ref<Element> item, engine::Ref<engine::Object> place,
                          engine::Ref<engine::Object> area)
        : itemObject(std::move(item)), finalPositionTransform(std::move(place)), dropArea(std::move(area)) {}

    /// Gives the item its place, its area and its final scale, which is the place's x scale.
    void SetupItem();
    /// Grows the shadow in at its place; nothing for an animal without one.
    void EnableShadow();
    /// One dip and bounce of the item, over `durationScale` seconds.
    void PlayScaleAnimation(float durationScale) const;

    engine::Ref<Element> itemObject;
    engine::Ref<engine::Object> finalPositionTransform;
    engine::Ref<engine::Sprite> shadowObject;  // may be empty; transparent until the animal arrives
    engine::Ref<engine::Object> dropArea;
    engine::Vec3 initShadowScale{0};
};

}  // namespace Quillo
