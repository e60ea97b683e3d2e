/*
 * Carries a step through start, stop and completion, and passes control along the chain. Next
 * steps start inside the completing call, so steps that complete at once nest one within another.
 */
#include "gameplay/ProcessSystem/ProcessBase.h"

namespace Quillo {

void ProcessBase::Describe(engine::Fields<ProcessBase>& fields) {
    DescribeBase(fields);
}

void ProcessBase::StartProcess() {
    // With `stopAreEqualComplete` set, this restart completes the old run first, next steps
    // included.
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
    // Cleared before the event, so a handler can already set a new duration or start the step
    // again.
    isProcessInProgress = false;
    ProcessCompleted.Raise();
    // A copy: a handler or a next step may change the list.
    const std::vector<engine::Ref<ProcessBase>> next = nextProcess;
    for (const engine::Ref<ProcessBase>& step : next) {
        if (!step) {
            engine::LogWarning(object().Path() + ": Empty next process!");
            continue;
        }
        step->StartProcess();
    }
}

void StartAll(const std::vector<engine::Ref<ProcessBase>>& steps) {
    for (const engine::Ref<ProcessBase>& step : std::vector(steps)) {
        if (step) step->StartProcess();
    }
}

}  // namespace Quillo
