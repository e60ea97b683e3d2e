/*
 * Enables and disables `item` as other steps run. The start of a lock step locks it, the end of an
 * unlock step frees it, and `locked` is the shared state that keeps the step for a wrong unlock
 * from enabling it during a lock.
 */
#include "games/Game13/InTrainItemController.h"

#include "games/Game13/ResetHint.h"

ENGINE_COMPONENT(Quillo::InTrainItemController, "InTrainItemController");

namespace Quillo {

using namespace engine;

void InTrainItemController::Describe(Fields<InTrainItemController>& fields) {
    fields.Add("item", &InTrainItemController::item).Required();
    fields.Add("lockProcesses", &InTrainItemController::lockProcesses);
    fields.Add("unlockProcesses", &InTrainItemController::unlockProcesses);
    fields.Add("incorrectUnlockProcess", &InTrainItemController::incorrectUnlockProcess);
    fields.Add("locked", &InTrainItemController::locked);
    fields.Action("SetAsDisabled", &InTrainItemController::SetAsDisabled);
}

void InTrainItemController::OnCreate() {
    for (const Ref<ProcessBase>& step : lockProcesses) {
        // Locking acts on the start of a step and unlocking on the completion, so the item is
        // already off while a lock step plays and comes back only after an unlock step has ended.
        if (step) step->ProcessStarted.Subscribe(Owner(this), [this] { Lock(); });
    }
    for (const Ref<ProcessBase>& step : unlockProcesses) {
        if (step) step->ProcessCompleted.Subscribe(Owner(this), [this] { Unlock(); });
    }
    if (incorrectUnlockProcess) {
        incorrectUnlockProcess->ProcessCompleted.Subscribe(Owner(this), [this] {
            if (!locked) item->SetEnabled(true);
        });
    }
}

void InTrainItemController::SetAsDisabled() {
    // Leaves `locked` alone, unlike Lock, so the end of `incorrectUnlockProcess` can enable the
    // item again.
    item->SetEnabled(false);
}

void InTrainItemController::Lock() {
    ResetHintTimer();
    locked = true;
    item->SetEnabled(false);
}

// A thing already given stays where it was put.
void InTrainItemController::Unlock() {
    if (item->IsHandled()) return;
    item->SetEnabled(true);
    ResetHintTimer();
    locked = false;
}

}  // namespace Quillo
