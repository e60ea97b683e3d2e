#include "games/Game16/Game16BoxController.h"

#include "games/Game16/Game16IterationObject.h"

ENGINE_COMPONENT(Game16BoxController, "Game16BoxController");

void Game16BoxController::Describe(engine::Fields<Game16BoxController>& fields) {
    fields.Add("finalPositions", &Game16BoxController::finalPositions);
}

void Game16IterationObject::Describe(engine::Fields<Game16IterationObject>& fields) {
    fields.Add("iterationSprites", &Game16IterationObject::iterationSprites);
    fields.Add("targetBox", &Game16IterationObject::targetBox).Required();
    fields.Add("dropArea", &Game16IterationObject::dropArea).Required();
}
