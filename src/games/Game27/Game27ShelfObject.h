// The shelf of game 27, which slides up with the round's three groups on its three places.
#pragma once

#include "engine/time/Ease.h"
#include "gameplay/CommonDragAndDropSystem/CommonDraggableElement.h"

namespace Quillo {

struct Game27ShelfObject {
    using Element = CommonDragAndDropSystem::CommonDraggableElement;

    static void Describe(engine::Fields<Game27ShelfObject>& fields);

    /// Puts each group on a place drawn at random; the one with places of its own to go to is the right one.
    void LoadShelf(const CommonDragAndDropSystem::ElementList& spawnedItems);
    void ShowShelf(float duration);
    /// Once out of sight, its groups are put away.
    void HideShelf(float duration);
    Element* GetCorrectObject() const { return correctObject.get(); }

    std::vector<engine::Ref<engine::Object>> shelfSlots;
    CommonDragAndDropSystem::ElementList items;
    engine::Ref<engine::Object> shelf;
    float hiddenPositionY = 0;
    float scenePositionY = 0;
    engine::Ease shelfShowAnimType = engine::Ease::OutBack;
    engine::Ref<Element> correctObject;
};

}  // namespace Quillo
