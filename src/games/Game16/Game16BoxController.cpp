/*
 * Exposes the box's resting places, which Game16Controller looks up by kind.
 */
#include "games/Game16/Game16BoxController.h"

ENGINE_COMPONENT(Game16BoxController, "Game16BoxController");

void Game16BoxController::Describe(engine::Fields<Game16BoxController>& fields) {
    fields.Add("finalPositions", &Game16BoxController::finalPositions);
}
