#include "gameplay/GameSystems/DragSystem/DropArea.h"

#include <algorithm>

#include "gameplay/GameSystems/DragSystem/DraggableElement.h"

ENGINE_COMPONENT(Quillo::DragAndDropSystem::DropArea, "DropArea");

namespace Quillo::DragAndDropSystem {

using namespace engine;

void DropArea::Describe(Fields<DropArea>& fields) {
    fields.Add("availableItemsForDrop", &DropArea::availableItemsForDrop);
    fields.Add("correctDropProcesses", &DropArea::correctDropProcesses);
    fields.Add("incorrectDropProcesses", &DropArea::incorrectDropProcesses);
}

DragResult DropArea::HandleDrag(DraggableElement& element, bool isDragEnd) {
    if (!running() || !areaRect) return {};
    // Seen straight along the depth axis, so only x and y count.
    const Vec2 local = areaRect->ToWorld().Inverse() * Vec2(element.transform().position());
    const bool on = areaRect->rect().Contains(local);
    const bool correct = std::ranges::any_of(availableItemsForDrop,
                                             [&](const Ref<DraggableElement>& item) { return item.get() == &element; });
    if (isDragEnd && on) StartDropProcesses(correct);
    return {on, correct};
}

void DropArea::StartDropProcesses(bool isCorrect) {
    for (const Ref<ProcessBase>& step : std::vector(isCorrect ? correctDropProcesses : incorrectDropProcesses)) {
        if (step) step->StartProcess();
    }
}

}  // namespace Quillo::DragAndDropSystem
