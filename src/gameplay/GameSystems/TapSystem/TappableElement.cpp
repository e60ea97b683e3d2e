/*
 * Passes each tap to the target for judgement and plays the matching steps. The element starts
 * disabled, is enabled when an unlock step completes and is disabled again by the tap itself. When
 * handleEndProcess completes it raises Handled, which the target may be waiting for before it asks
 * for the next number.
 */
#include "gameplay/GameSystems/TapSystem/TappableElement.h"

#include "gameplay/GameSystems/TapSystem/TapSystemTargetDropArea.h"

ENGINE_COMPONENT(Quillo::TappableElement, "TappableElement");

namespace Quillo {

using namespace engine;

void TappableElement::Describe(Fields<TappableElement>& fields) {
    fields.Add("id", &TappableElement::id);
    fields.Add("targetDropArea", &TappableElement::targetDropArea).Required();
    fields.Add("correctProcesses", &TappableElement::correctProcesses);
    fields.Add("incorrectProcesses", &TappableElement::incorrectProcesses);
    fields.Add("handleEndProcess", &TappableElement::handleEndProcess).Required();
    fields.Add("unclockItemTrigerProcesses", &TappableElement::unclockItemTrigerProcesses);
}

void TappableElement::OnCreate() {
    SetEnabled(false);
    handleEndProcess->ProcessCompleted.Subscribe(Owner(this), [this] { Handled.Raise(); });
    for (const Ref<ProcessBase>& step : unclockItemTrigerProcesses) {
        if (step) step->ProcessCompleted.Subscribe(Owner(this), [this] { SetEnabled(true); });
    }
}

void TappableElement::OnPointerClick(PointerEvent&) {
    // The judgement comes first because the target may subscribe to Handled during it; the
    // element's own steps start last, so even an end step that completes at once is heard.
    const bool correct = targetDropArea->TryInteractWithElement(*this);
    Tapped.Raise(correct);
    SetEnabled(false);
    StartAll(correct ? correctProcesses : incorrectProcesses);
}

}  // namespace Quillo
