// A step that scene data wires into chains: it does one thing, says when it starts and completes, and on completion
// starts the steps listed after it.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Object.h"

namespace Quillo {

class ProcessBase : public engine::Component {
public:
    static void Describe(engine::Fields<ProcessBase>& fields);

    /// A running step is stopped first, then starts afresh.
    virtual void StartProcess();
    /// Counts as a completion when `stopAreEqualComplete` is set.
    virtual void StopProcess();
    /// Ignored while the step runs.
    void SetDuration(float value);

    float Duration() const { return duration; }
    bool IsProcessInProgress() const { return isProcessInProgress; }

    engine::Event<> ProcessCompleted;
    engine::Event<> ProcessStarted;

protected:
    /// Marks the step done, raises `ProcessCompleted`, then starts each next step in turn, depth first.
    virtual void OnProcessComplete();

    std::vector<engine::Ref<ProcessBase>> nextProcess;
    float duration = 1;  // seconds; each step says how it uses it
    bool stopAreEqualComplete = false;
    bool isProcessInProgress = false;
};

}  // namespace Quillo
