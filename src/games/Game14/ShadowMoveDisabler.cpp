/*
 * Ties two moves to one trigger step: when the step starts, both are stopped.
 */
#include "games/Game14/ShadowMoveDisabler.h"

ENGINE_COMPONENT(Quillo::ShadowMoveDisabler, "ShadowMoveDisabler");

namespace Quillo {

void ShadowMoveDisabler::Describe(engine::Fields<ShadowMoveDisabler>& fields) {
    fields.Add("shadowMoveProcess1", &ShadowMoveDisabler::shadowMoveProcess1).Required();
    fields.Add("shadowMoveProcess2", &ShadowMoveDisabler::shadowMoveProcess2).Required();
    fields.Add("disableMoveTrigger", &ShadowMoveDisabler::disableMoveTrigger).Required();
}

void ShadowMoveDisabler::OnCreate() {
    // Listens for the start, not the completion, so the moves stop as the trigger step begins and
    // not when it is over.
    disableMoveTrigger->ProcessStarted.Subscribe(engine::Owner(this), [this] { StopMoves(); });
}

// A stopped move leaves its shadow where it is.
void ShadowMoveDisabler::StopMoves() {
    for (const engine::Ref<ProcessBase>& move : {shadowMoveProcess1, shadowMoveProcess2}) {
        if (move) move->StopProcess();
    }
}

}  // namespace Quillo
