// One of the shapes in the magician's hat: it jumps out onto a place, turning over, with its sound.
#pragma once

#include "gameplay/GameSystems/DragSystem/DraggableElement.h"
#include "gameplay/ProcessSystem/ActionProcesses.h"
#include "gameplay/ProcessSystem/TweenProcesses.h"

namespace Quillo {

class ShapeController : public engine::Component {
public:
    static void Describe(engine::Fields<ShapeController>& fields);

    void DoSpawn(const engine::Ref<engine::Object>& spawnPoint);
    DragAndDropSystem::DraggableElement& DraggableElement() const { return *element; }

    engine::Ref<DoJumpProcess> jumpToSpawnProcess;
    engine::Ref<MoveProcess> moveToOriginProcess;  // brings the shape back to its place, after a wrong drop
    engine::Ref<RotationProcess> flipProcess;
    engine::Ref<PlaySoundProcess> appearSoundProcess;

private:
    void OnCreate() override;

    engine::Ref<DragAndDropSystem::DraggableElement> element;
};

}  // namespace Quillo
