/*
 * Turns a press on a pedal's collider into a call to the game with the pedal's index; the game
 * decides whether the press counts.
 */
#include "games/Game17/Game17ButtonController.h"

#include "games/Game17/Game17Controller.h"

namespace Quillo {

ENGINE_COMPONENT(Game17ButtonController, "Game17ButtonController");

void Game17ButtonController::Describe(engine::Fields<Game17ButtonController>& fields) {
    fields.Add("buttonIndex", &Game17ButtonController::buttonIndex);
    fields.Add("game17Controller", &Game17ButtonController::game17Controller).Required();
}

void Game17ButtonController::OnColliderDown() {
    game17Controller->PedalClicked(buttonIndex);
}

}  // namespace Quillo
