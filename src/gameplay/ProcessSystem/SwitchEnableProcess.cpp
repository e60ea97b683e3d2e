/*
 * Sets or flips the enabled state of an object, a component or both, at once or after `duration`
 * seconds, and then completes the step. StartProcess leads to Switch directly or through a delayed
 * routine, which StopProcess cancels.
 */
#include "gameplay/ProcessSystem/SwitchEnableProcess.h"

namespace Quillo {

ENGINE_COMPONENT(SwitchEnableProcess, "SwitchEnableProcess");

void SwitchEnableProcess::Describe(engine::Fields<SwitchEnableProcess>& fields) {
    ProcessBase::Describe(fields.As<ProcessBase>());
    fields.Add("target", &SwitchEnableProcess::target);
    fields.Add("componentTarget", &SwitchEnableProcess::componentTarget);
    fields.Add("type", &SwitchEnableProcess::type);
    fields.Add("value", &SwitchEnableProcess::value);
    fields.Add("dontCallOnCompleteIfWasInSameState", &SwitchEnableProcess::dontCallOnCompleteIfWasInSameState);
}

void SwitchEnableProcess::StartProcess() {
    ProcessBase::StartProcess();
    if (duration <= 0) {
        Switch();
        return;
    }
    // The step is passed as a parameter, not captured: captures live in the lambda object, which
    // is gone after this statement, while parameters are kept in the routine's frame.
    delay = Launch([](SwitchEnableProcess* self) -> engine::Routine {
        co_await engine::RealSeconds(self->duration);
        self->Switch();
    }(this));
}

void SwitchEnableProcess::StopProcess() {
    // Stopped before the base, which may complete the step and start others.
    delay.Stop();
    ProcessBase::StopProcess();
}

void SwitchEnableProcess::Switch() {
    bool alreadySo = false;
    if (type == EnableSetType::Switch) {
        if (target) target->SetActive(!target->activeSelf());
        if (componentTarget) componentTarget->SetEnabled(!componentTarget->enabled());
    } else {
        if (target) {
            if (target->active() == value) {
                alreadySo = true;
            } else {
                target->SetActive(value);
            }
        }
        if (componentTarget) {
            if (componentTarget->enabled() == value) {
                alreadySo = true;
            } else {
                componentTarget->SetEnabled(value);
            }
        }
    }
    // `alreadySo` is set if either thing was already in the wanted state, even when the other one
    // changed.
    if (!(alreadySo && dontCallOnCompleteIfWasInSameState)) OnProcessComplete();
}

}  // namespace Quillo
