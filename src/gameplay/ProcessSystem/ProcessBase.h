// A step that scene data wires into chains: it does one thing, says when it starts and when it completes, and on
// completion starts the steps listed after it. Every game ends by starting its end chain.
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

    std::vector<engine::Ref<ProcessBase>> nextProcess;
    float duration = 1;  // seconds; each step says how it uses it
    bool stopAreEqualComplete = false;
    bool isProcessInProgress = false;

protected:
    /// Marks the step done, raises `ProcessCompleted`, then starts each next step in turn, depth first.
    virtual void OnProcessComplete();
    /// Fields of the base, for the steps' own `Describe`.
    template <class Step>
    static void DescribeBase(engine::Fields<Step>& fields) {
        fields.Add("nextProcess", &Step::nextProcess);
        fields.Add("duration", &Step::duration);
        fields.Add("stopAreEqualComplete", &Step::stopAreEqualComplete);
        fields.Action("StartProcess", &Step::StartProcess);
        fields.Action("StopProcess", &Step::StopProcess);
    }
};

/// Starts each step of a list, skipping the empty entries.
void StartAll(const std::vector<engine::Ref<ProcessBase>>& steps);

}  // namespace Quillo
