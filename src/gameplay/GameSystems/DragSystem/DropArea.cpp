#include "gameplay/GameSystems/DragSystem/DropArea.h"

#include <algorithm>
#include <cmath>

#include "gameplay/GameSystems/DragSystem/DraggableElement.h"

ENGINE_COMPONENT(Quillo::DragAndDropSystem::DropArea, "DropArea");

namespace Quillo::DragAndDropSystem {

using namespace engine;

namespace {

constexpr float kNoSpread = 1e-8f;  // square world units covered by one unit of the area

}  // namespace

void DropArea::Describe(Fields<DropArea>& fields) {
    fields.Add("availableItemsForDrop", &DropArea::availableItemsForDrop);
    fields.Add("correctDropProcesses", &DropArea::correctDropProcesses);
    fields.Add("incorrectDropProcesses", &DropArea::incorrectDropProcesses);
}

DragResult DropArea::HandleDrag(DraggableElement& element, bool isDragEnd) {
    if (!running() || !areaRect) return {};
    // Seen straight along the depth axis, so only x and y count. An area shrunk to nothing while it comes or goes
    // covers nothing.
    const Affine toWorld = areaRect->ToWorld();
    const float spread = toWorld.x.x * toWorld.y.y - toWorld.x.y * toWorld.y.x;
    const bool on = std::abs(spread) > kNoSpread &&
                    areaRect->rect().Contains(toWorld.Inverse() * Vec2(element.transform().position()));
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
