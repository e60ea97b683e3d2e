/*
 * Registers the seven steps of one picture, all of them required, because Game15Controller starts
 * them, listens to them or sets their targets without testing for an empty one.
 */
#include "games/Game15/Game15Item.h"

ENGINE_COMPONENT(Quillo::Game15Item, "Game15Item");

namespace Quillo {

void Game15Item::Describe(engine::Fields<Game15Item>& fields) {
    fields.Add("handleProcess", &Game15Item::handleProcess).Required();
    fields.Add("chooseAsVariantProcess", &Game15Item::chooseAsVariantProcess).Required();
    fields.Add("teleportProcess", &Game15Item::teleportProcess).Required();
    fields.Add("originProcess", &Game15Item::originProcess).Required();
    fields.Add("disappearProcess", &Game15Item::disappearProcess).Required();
    fields.Add("moveAwayProcess", &Game15Item::moveAwayProcess).Required();
    fields.Add("correctProcess", &Game15Item::correctProcess).Required();
}

}  // namespace Quillo
