#include "gameplay/ProcessSystem/ProcessBase.h"

namespace Quillo {

void ProcessBase::Describe(engine::Fields<ProcessBase>& fields) {
    fields.Add("nextProcess", &ProcessBase::nextProcess);
    fields.Add("duration", &ProcessBase::duration);
    fields.Add("stopAreEqualComplete", &ProcessBase::stopAreEqualComplete);
    fields.Action("StartProcess", &ProcessBase::StartProcess);
    fields.Action("StopProcess", &ProcessBase::StopProcess);
}

void ProcessBase::StartProcess() {
    if (isProcessInProgress) StopProcess();
    isProcessInProgress = true;
    ProcessStarted.Raise();
}

void ProcessBase::StopProcess() {
    isProcessInProgress = false;
    if (stopAreEqualComplete) OnProcessComplete();
}

void ProcessBase::SetDuration(float value) {
    if (!isProcessInProgress) duration = value;
}

void ProcessBase::OnProcessComplete() {
    isProcessInProgress = false;
    ProcessCompleted.Raise();
    // A copy, since a next step may change this step's list while it starts.
    for (const engine::Ref<ProcessBase>& next : std::vector(nextProcess)) {
        if (next) {
            next->StartProcess();
        } else {
            engine::LogWarning("Empty next process! (" + Label() + ")");
        }
    }
}

}  // namespace Quillo
