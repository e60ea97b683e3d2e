#include "games/Game6/ShapeSpawnPosition.h"

ENGINE_COMPONENT(Quillo::ShapeSpawnPosition, "ShapeSpawnPosition");

namespace Quillo {

using DragAndDropSystem::DraggableElement;

void ShapeSpawnPosition::Describe(engine::Fields<ShapeSpawnPosition>&) {}

// A place that still holds a shape takes the new one all the same; the warning shows the scene dealt badly.
void ShapeSpawnPosition::SetShape(engine::Ref<DraggableElement> shape) {
    if (currentShape) engine::LogWarning("Cant set shape: spawn position in not free! (" + object().Path() + ")");
    currentShape = std::move(shape);
    if (!currentShape) return;
    DraggableElement& element = *currentShape;
    auto id = std::make_shared<int>(0);
    *id = element.Handled.Subscribe(engine::Owner(this), [this, &element, id] { OnShapeHandled(element, *id); });
}

void ShapeSpawnPosition::OnShapeHandled(DraggableElement& shape, int subscription) {
    shape.Handled.Unsubscribe(subscription);
    currentShape = {};
    OnFree.Raise(*this);
}

}  // namespace Quillo
