// A place that takes certain pictures: it says whether a picture lies on it and whether it belongs there, and at a
// drop runs its own steps.
#pragma once

#include "gameplay/GameSystems/DragSystem/DragResultService.h"
#include "gameplay/ProcessSystem/ProcessBase.h"

namespace Quillo::DragAndDropSystem {

using ElementList = std::vector<engine::Ref<DraggableElement>>;

class DropArea : public engine::Component {
public:
    static void Describe(engine::Fields<DropArea>& fields);

    /// A switched-off area answers the empty result. At a drag's end over the area its steps start.
    DragResult HandleDrag(DraggableElement& element, bool isDragEnd);
    void StartDropProcesses(bool isCorrect);
    void SetAvailableItems(ElementList items) { availableItemsForDrop = std::move(items); }
    /// The list itself: a change to it changes what the area takes.
    ElementList& GetAvailableItems() { return availableItemsForDrop; }

    ElementList availableItemsForDrop;
    std::vector<engine::Ref<ProcessBase>> correctDropProcesses;
    std::vector<engine::Ref<ProcessBase>> incorrectDropProcesses;
    engine::Ref<engine::Object> areaRect;  // the object's own rectangle, in its own space

private:
    void OnCreate() override { areaRect = &object(); }
};

}  // namespace Quillo::DragAndDropSystem
