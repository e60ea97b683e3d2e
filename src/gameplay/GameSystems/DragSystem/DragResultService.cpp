/*
 * Passes a dragged element along the drop areas until one reports that the element lies on it.
 */
#include "gameplay/GameSystems/DragSystem/DragResultService.h"

#include "gameplay/GameSystems/DragSystem/DropArea.h"

ENGINE_COMPONENT(Quillo::DragAndDropSystem::DragResultService, "DragResultService");

namespace Quillo::DragAndDropSystem {

void DragResultService::Describe(engine::Fields<DragResultService>& fields) {
    fields.Add("dropAreas", &DragResultService::dropAreas);
}

DragResult DragResultService::HandleDrag(DraggableElement& checkingElement, bool isDragEnd) {
    // Walks a copy, because an area may start drop steps during the call, and a step could change
    // dropAreas.
    for (const engine::Ref<DropArea>& area : std::vector(dropAreas)) {
        if (!area) continue;
        const DragResult result = area->HandleDrag(checkingElement, isDragEnd);
        if (result.IsOnDropArea) return result;
    }
    return {};
}

}  // namespace Quillo::DragAndDropSystem
