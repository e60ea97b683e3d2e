// Lets one draggable carry a row of sprites that fly to places of their own when it is put in place.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/time/Ease.h"

namespace engine {
class BoxCollider;
}

namespace CommonDragAndDropSystem {

class MultipleItemsHolder : public engine::Component {
public:
    static void Describe(engine::Fields<MultipleItemsHolder>& fields);

    /// Adds `count` copies of the template to the row and sizes the hit area to them.
    void SpawnItems(engine::Sprite& itemTemplate, int count);
    /// `actionWhenComplete` runs once for each sprite that arrives.
    void PlaceItems(const std::function<void()>& actionWhenComplete, float duration, engine::Ease ease);
    /// Lets go of the carried sprites, which stay as they are.
    void HideChildItems(float /*duration*/, engine::Ease /*ease*/) { rendObjects.clear(); }
    void SetObjectsLayer(int layerOrder);

    std::vector<engine::Ref<engine::Sprite>> rendObjects;
    std::vector<engine::Ref<engine::Object>> childPositions;  // one for each carried sprite
    int itemsCount = 0;
    engine::Ref<engine::BoxCollider> boxCollider2D;
    bool takeFinalRotation = false;
    bool takeFinalScale = false;
    bool fadeAtFinal = false;
    bool scaleAtFinal = false;
    float itemFadeTime = 0;
    float itemScaleTime = 0;
    float spacingWhenThreeElements = 0.2f;
    float spacingWhenTwoElements = 0.5f;
};

}  // namespace CommonDragAndDropSystem
