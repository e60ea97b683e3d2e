/*
 * Forwards a press with buttonIndex, which must equal this slot's position in the controller's
 * shelfSlots, since the busy check, the answer check and the wobble all look the slot up by it.
 */
#include "games/Game23/Game23ButtonManager.h"

#include "games/Game23/Game23Controller.h"

namespace Quillo {

ENGINE_COMPONENT(Game23ButtonManager, "Game23ButtonManager");

void Game23ButtonManager::Describe(engine::Fields<Game23ButtonManager>& fields) {
    fields.Add("buttonIndex", &Game23ButtonManager::buttonIndex);
    fields.Add("game23Controller", &Game23ButtonManager::game23Controller).Required();
}

void Game23ButtonManager::OnPointerDown(engine::PointerEvent&) {
    game23Controller->ButtonClicked(buttonIndex);
}

}  // namespace Quillo
