#include "games/Game11/Game11ItemController.h"

ENGINE_COMPONENT(Quillo::Game11ItemController, "Game11ItemController");

namespace Quillo {

using namespace engine;

void Game11ItemController::Describe(Fields<Game11ItemController>& fields) {
    fields.Add("id", &Game11ItemController::id);
    fields.Add("element", &Game11ItemController::element).Required();
    fields.Add("gameSystem", &Game11ItemController::gameSystem).Required();
}

// The target subscribes its next request to this item's `Handled` while judging it, so the next request follows
// in this same call.
void Game11ItemController::OnCreate() {
    element->Handled.Subscribe(Owner(this), [this] {
        gameSystem->TryInteractWithElement(*this);
        Handled.Raise();
    });
}

}  // namespace Quillo
