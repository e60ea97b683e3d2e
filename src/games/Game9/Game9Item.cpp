/*
 * Makes spawnProcess a required field, because SpawnProcess() dereferences it without a test.
 */
#include "games/Game9/Game9Item.h"

ENGINE_COMPONENT(Quillo::Game9Item, "Game9Item");

namespace Quillo {

void Game9Item::Describe(engine::Fields<Game9Item>& fields) {
    fields.Add("spawnProcess", &Game9Item::spawnProcess).Required();
}

}  // namespace Quillo
