// A step that switches an object on or off, or enables or disables a component, after its duration in real time.
#pragma once

#include "engine/time/Routine.h"
#include "gameplay/ProcessSystem/ProcessBase.h"

namespace Quillo {

/// `Hard` sets the state to `value`; `Switch` turns it over.
enum class EnableSetType { Hard, Switch };

class SwitchEnableProcess : public ProcessBase {
public:
    static void Describe(engine::Fields<SwitchEnableProcess>& fields);

    void StartProcess() override;
    void StopProcess() override;

private:
    void Switch();

    engine::Ref<engine::Object> target;
    engine::Ref<engine::Component> componentTarget;
    EnableSetType type = EnableSetType::Switch;
    bool value = false;
    /// Then a `Hard` switch that finds its target already so stays running instead of completing.
    bool dontCallOnCompleteIfWasInSameState = false;
    engine::RoutineHandle delay;
};

}  // namespace Quillo
