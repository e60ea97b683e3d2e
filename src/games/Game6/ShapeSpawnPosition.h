// A place the magician's hat deals a shape to; it tells when its shape has been put on its outline.
#pragma once

#include "gameplay/GameSystems/DragSystem/DraggableElement.h"

namespace Quillo {

class ShapeSpawnPosition : public engine::Component {
public:
    static void Describe(engine::Fields<ShapeSpawnPosition>& fields);

    void SetShape(engine::Ref<DragAndDropSystem::DraggableElement> shape);
    const engine::Ref<DragAndDropSystem::DraggableElement>& CurrentShape() const { return currentShape; }

    engine::Event<ShapeSpawnPosition&> OnFree;

private:
    void OnShapeHandled(DragAndDropSystem::DraggableElement& shape, int subscription);

    engine::Ref<DragAndDropSystem::DraggableElement> currentShape;
};

}  // namespace Quillo
