/*
 * Runs one drag from press to release. A press sets isDragging and starts a routine that moves the
 * object to the pointer; while the flag holds, OnFrame asks dragChecker about the element and
 * raises the area events. A release, or a correct area when autoHandle is set, leads to StopDrag,
 * which asks once more with isDragEnd true and picks the step list for the outcome. Completion of
 * an unlock step switches the element on again, and completion of handleCompleteProcess marks it
 * handled.
 */
#include "gameplay/GameSystems/DragSystem/DraggableElement.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "gameplay/GameSystems/DragSystem/HintController.h"

ENGINE_COMPONENT(Quillo::DragAndDropSystem::DraggableElement, "DraggableElement");

namespace Quillo::DragAndDropSystem {

using namespace engine;

void DraggableElement::Describe(Fields<DraggableElement>& fields) {
    fields.Add("dragChecker", &DraggableElement::dragChecker).Required();
    fields.Add("correctDragProcesses", &DraggableElement::correctDragProcesses);
    fields.Add("incorrectDragProcesses", &DraggableElement::incorrectDragProcesses);
    fields.Add("dragOnEmptySpaceProcesses", &DraggableElement::dragOnEmptySpaceProcesses);
    fields.Add("unlockDragProcesses", &DraggableElement::unlockDragProcesses);
    fields.Add("dragStartProcesses", &DraggableElement::dragStartProcesses);
    fields.Add("dragEndProcesses", &DraggableElement::dragEndProcesses);
    fields.Add("pointerDownProcesses", &DraggableElement::pointerDownProcesses);
    fields.Add("pointerUpProcesses", &DraggableElement::pointerUpProcesses);
    fields.Add("pointerDownStopProcesses", &DraggableElement::pointerDownStopProcesses);
    fields.Add("spawnProcess", &DraggableElement::spawnProcess);
    fields.Add("handleCompleteProcess", &DraggableElement::handleCompleteProcess);
    fields.Add("autoHandle", &DraggableElement::autoHandle);
    fields.Add("enabledAtStart", &DraggableElement::enabledAtStart);
    fields.Add("disableWhenDroppedOnEmptySpace", &DraggableElement::disableWhenDroppedOnEmptySpace);
    fields.Add("moveToDragPositionSpeed", &DraggableElement::moveToDragPositionSpeed);
    fields.Add("SpawnPoint", &DraggableElement::spawnPoint);
}

void DraggableElement::OnCreate() {
    target = &object();
    for (const Ref<ProcessBase>& step : unlockDragProcesses) {
        if (step) step->ProcessCompleted.Subscribe(Owner(this), [this] { SetEnabled(true); });
    }
    if (!handleCompleteProcess) {
        ReportFault(object().Path() + ": Handle process is not assigned!");
        return;
    }
    handleCompleteProcess->ProcessCompleted.Subscribe(Owner(this), [this] {
        isHandled = true;
        Handled.Raise();
    });
    SetEnabled(enabledAtStart);
}

void DraggableElement::Respawn() {
    BeforeSpawn.Raise();
    if (spawnProcess) spawnProcess->StartProcess();
    isSpawned = true;
}

Object& DraggableElement::SpawnPoint() {
    if (!spawnPoint) throw std::runtime_error(object().Path() + " has no spawn point");
    return *spawnPoint;
}

void DraggableElement::OnPointerDown(PointerEvent&) {
    isDragging = true;
    // A scene without the hint has nothing to reset.
    if (HintController* hint = HintController::Instance()) hint->ResetTimer();
    DragStarted.Raise();
    // Iterates over a copy, so that a step which edits the list while being stopped cannot
    // invalidate the loop.
    for (const Ref<ProcessBase>& step : std::vector(pointerDownStopProcesses)) {
        if (step) step->StopProcess();
    }
    StartAll(dragStartProcesses);
    // Ends a glide left from an earlier press, since two routines would both set the position.
    moveToTapPointProcess.Stop();
    moveToTapPointProcess = Start(MoveToTapPointProcess());
    StartAll(pointerDownProcesses);
}

void DraggableElement::OnFrame(float) {
    if (!isDragging) return;
    // Passing false makes this a mere query: the area under the element does not start its drop
    // steps until StopDrag asks with true.
    const DragResult result = dragChecker->HandleDrag(*this, false);
    if (result.IsOnDropArea) {
        EnteredInDropArea.Raise(*this, result.IsCorrect);
        // The flag is tested again because a handler of the event just raised may have ended the
        // drag, and StopDrag must not run twice for it.
        if (result.IsCorrect && autoHandle && isDragging) StopDrag();
    } else {
        ExitedFromDropArea.Raise(*this, result.IsCorrect);
    }
}

void DraggableElement::OnPointerUp(PointerEvent&) {
    // After an automatic drop the flag is already down, so the later release neither judges the
    // element again nor starts pointerUpProcesses.
    if (!isDragging) return;
    StopDrag();
    StartAll(pointerUpProcesses);
}

void DraggableElement::StopDrag() {
    StartAll(dragEndProcesses);
    // The glide stops before the final judgement, so it no longer moves the element.
    moveToTapPointProcess.Stop();
    moveToTapPointProcess = {};
    const DragResult result = dragChecker->HandleDrag(*this, true);
    isDragging = false;
    DragEnded.Raise(result.IsCorrect);
    if (result.IsOnDropArea) {
        // Locks the element after a right or a wrong drop alike, before the outcome's steps start,
        // so that an unlock step among them can switch it on again.
        SetEnabled(false);
        if (result.IsCorrect) HandleStarted.Raise();
        StartAll(result.IsCorrect ? correctDragProcesses : incorrectDragProcesses);
    } else {
        if (disableWhenDroppedOnEmptySpace) SetEnabled(false);
        StartAll(dragOnEmptySpaceProcesses);
    }
}

Routine DraggableElement::MoveToTapPointProcess() {
    float progress = 0;
    for (;;) {
        const Vec2 finger = Camera::MainToScreen().Inverse() * Input::Get().pointerPosition();
        const Vec3 at = target->position();
        Vec2 next = finger;
        // The share grows with time and applies to the gap that is left. With speed 0.5, frames of
        // 0.1 s and a still pointer, a gap of 10 shrinks to 9.5 at share 0.05, then to 8.55 at
        // share 0.1. After about two seconds the share is 1 and the object sits on the pointer.
        if (progress < 1) {
            progress = std::clamp(progress + Clock::Get().frameSeconds() * moveToDragPositionSpeed, 0.f, 1.f);
            next = finger + (Vec2(at) - finger) * (1 - progress);
        }
        // Keeps the object's own depth, as the pointer gives only x and y.
        target->SetPosition(Vec3(next, at.z));
        co_await EndOfFrame();
        if (!isDragging) co_return;
    }
}

}  // namespace Quillo::DragAndDropSystem
