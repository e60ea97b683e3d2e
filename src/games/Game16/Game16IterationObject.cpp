/*
 * Registers the fields of a game 16 box, with the box and its drop area required and the pictures
 * optional.
 */
#include "games/Game16/Game16IterationObject.h"

#include "games/Game16/Game16BoxController.h"

void Game16IterationObject::Describe(engine::Fields<Game16IterationObject>& fields) {
    fields.Add("iterationSprites", &Game16IterationObject::iterationSprites);
    fields.Add("targetBox", &Game16IterationObject::targetBox).Required();
    fields.Add("dropArea", &Game16IterationObject::dropArea).Required();
}
