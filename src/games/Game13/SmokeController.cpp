/*
 * Plays one particle effect whenever a listed step completes or a listed pack reports Handled.
 * Both kinds of event end in Puff, and empty entries in either list are passed over.
 */
#include "games/Game13/SmokeController.h"

ENGINE_COMPONENT(Quillo::SmokeController, "SmokeController");

namespace Quillo {

using namespace engine;

void SmokeController::Describe(Fields<SmokeController>& fields) {
    fields.Add("houseHandledProcesses", &SmokeController::houseHandledProcesses);
    fields.Add("busPacks", &SmokeController::busPacks);
    fields.Add("smoke", &SmokeController::smoke).Required();
}

void SmokeController::OnCreate() {
    for (const Ref<ItemsPack>& pack : busPacks) {
        if (pack) pack->Handled.Subscribe(Owner(this), [this] { Puff(); });
    }
    for (const Ref<ProcessBase>& step : houseHandledProcesses) {
        if (step) step->ProcessCompleted.Subscribe(Owner(this), [this] { Puff(); });
    }
}

// Has no test for an empty smoke, because Describe marks it as required.
void SmokeController::Puff() {
    smoke->Play();
}

}  // namespace Quillo
