/*
 * Drives the car scene by events: OnCreate subscribes to the centre move, the triggers and the
 * packs, and the rest happens in those handlers or on a tap. The move's start and end change
 * Orvel's animation, a completed trigger hides the load, and a shared counter of handled packs
 * picks which end steps to start.
 */
#include "games/Game11/Game11CarController.h"

#include "engine/base/Log.h"
#include "gameplay/GameSystems/DragSystem/HintController.h"

ENGINE_COMPONENT(Quillo::Game11CarController, "Game11CarController");

namespace Quillo {

using namespace engine;
using DragAndDropSystem::DraggableElement;

void Game11CarController::Describe(Fields<Game11CarController>& fields) {
    fields.Add("packs", &Game11CarController::packs);
    fields.Add("firstPackEndProcesses", &Game11CarController::firstPackEndProcesses);
    fields.Add("secondPackEndProcesses", &Game11CarController::secondPackEndProcesses);
    fields.Add("disappearTriggers", &Game11CarController::disappearTriggers);
    fields.Add("moveCenterProcess", &Game11CarController::moveCenterProcess).Required();
    fields.Add("container", &Game11CarController::container).Required();
    fields.Add("_source", &Game11CarController::_source).Required();
    fields.Add("orvel", &Game11CarController::orvel).Required();
    fields.Add("idle", &Game11CarController::idle);
    fields.Add("move", &Game11CarController::move);
    fields.Add("tap", &Game11CarController::tap);
    fields.Action("TapOrvel", &Game11CarController::TapOrvel);
}

// The second pack handled ends the game, so without two there is no end.
void Game11CarController::Check() const {
    if (packs.size() < 2) throw std::runtime_error("the car needs at least two packs: the second one ends the game");
    if (secondPackEndProcesses.empty()) throw std::runtime_error("the car needs steps for the end of its second pack");
}

void Game11CarController::OnCreate() {
    moveCenterProcess->ProcessStarted.Subscribe(Owner(this), [this] { orvel->Play(0, move, true); });
    moveCenterProcess->ProcessCompleted.Subscribe(Owner(this), [this] {
        orvel->Play(0, idle, true);
        // The hint controller is optional: without an instance the car still comes to rest.
        if (HintController* hint = HintController::Instance()) hint->ResetTimer();
        Log("Idle");
    });
    for (auto& trigger : disappearTriggers)
        if (trigger) trigger->ProcessCompleted.Subscribe(Owner(this), [this] { HideLoad(); });
    for (auto& pack : packs)
        if (pack) pack->Handled.Subscribe(Owner(this), [this] { PackHandled(); });
}

void Game11CarController::TapOrvel() {
    orvel->Play(0, tap, false);
    _source->Play();
}

void Game11CarController::HideLoad() {
    // The items are switched off and not destroyed, and those already off are skipped, so more
    // than one trigger may complete.
    for (DraggableElement* item : container->GetAllBelow<DraggableElement>())
        if (item->object().activeSelf()) item->object().SetActive(false);
}

void Game11CarController::PackHandled() {
    // What counts is the order of handling, not the place in `packs`. The first pack finds
    // `before` at 0 and starts the first steps; the second raises the counter to 2 and starts the
    // second steps; a third would start nothing.
    const int before = handledPacks++;
    if (before == 0)
        for (auto& step : firstPackEndProcesses)
            if (step) step->StartProcess();
    if (handledPacks == 2)
        for (auto& step : secondPackEndProcesses)
            if (step) step->StartProcess();
}

}  // namespace Quillo
