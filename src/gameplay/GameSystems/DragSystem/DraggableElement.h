// A picture that follows the finger and reports where it was dropped. Every reaction is a list of the scene's steps:
// on a lift, on a drop in its place, on a wrong place or on empty space, and when it may be touched again.
#pragma once

#include "engine/input/Handlers.h"
#include "gameplay/Common/DelayedRespawner.h"
#include "gameplay/GameSystems/DragSystem/DragResultService.h"
#include "gameplay/GameSystems/GameElement.h"
#include "gameplay/ProcessSystem/ProcessBase.h"

namespace Quillo::DragAndDropSystem {

/// Locked means the component is switched off: it then takes no touches and no per-frame calls.
class DraggableElement : public GameElement,
                         public engine::PointerDownHandler,
                         public engine::PointerUpHandler,
                         public ICanSpawn {
public:
    static void Describe(engine::Fields<DraggableElement>& fields);

    /// Raises `BeforeSpawn`, starts the spawn step when there is one, and marks the element spawned.
    void Respawn() override;
    engine::Object& SpawnPoint() override;
    void SetSpawnPoint(engine::Ref<engine::Object> value) { spawnPoint = std::move(value); }
    engine::Object* SpawnPointOrNull() const { return spawnPoint.get(); }

    bool IsDragging() const { return isDragging; }
    bool IsHandled() const { return isHandled; }
    bool IsSpawned() const { return isSpawned; }

    engine::Event<> DragStarted;
    engine::Event<bool> DragEnded;  // whether the final judgement was correct
    /// Both are raised in every frame of a drag, over an area and over none.
    engine::Event<DraggableElement&, bool> EnteredInDropArea;
    engine::Event<DraggableElement&, bool> ExitedFromDropArea;
    engine::Event<> HandleStarted;
    engine::Event<> Handled;
    engine::Event<> BeforeSpawn;

    engine::Ref<DragResultService> dragChecker;
    std::vector<engine::Ref<ProcessBase>> correctDragProcesses;
    std::vector<engine::Ref<ProcessBase>> incorrectDragProcesses;
    std::vector<engine::Ref<ProcessBase>> dragOnEmptySpaceProcesses;
    std::vector<engine::Ref<ProcessBase>> unlockDragProcesses;
    std::vector<engine::Ref<ProcessBase>> dragStartProcesses;
    std::vector<engine::Ref<ProcessBase>> dragEndProcesses;
    std::vector<engine::Ref<ProcessBase>> pointerDownProcesses;
    std::vector<engine::Ref<ProcessBase>> pointerUpProcesses;
    std::vector<engine::Ref<ProcessBase>> pointerDownStopProcesses;
    engine::Ref<ProcessBase> spawnProcess;
    engine::Ref<ProcessBase> handleCompleteProcess;
    bool autoHandle = false;
    bool enabledAtStart = true;
    bool disableWhenDroppedOnEmptySpace = false;
    float moveToDragPositionSpeed = 0.5f;  // growth a second of the share of the gap to the finger closed each frame

private:
    void OnCreate() override;
    void OnFrame(float seconds) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void StopDrag();
    /// Glides towards the finger from the frame of the press, and sticks to it once the share reaches 1.
    engine::Routine MoveToTapPointProcess();

    engine::Ref<engine::Object> spawnPoint;
    engine::Ref<engine::Object> target;  // what moves: the element's own object
    engine::RoutineHandle moveToTapPointProcess;
    bool isDragging = false;
    bool isHandled = false;
    bool isSpawned = false;
};

}  // namespace Quillo::DragAndDropSystem
