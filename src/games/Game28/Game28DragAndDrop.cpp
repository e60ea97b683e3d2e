/*
 * Passes drag events on to the game's controller. A press stops the hint, and a finished return
 * starts it again. A placement goes to CheckForComplete, which ends the round by counting calls,
 * so each must be reported once.
 */
#include "games/Game28/Game28DragAndDrop.h"

#include "games/Game28/Game28Controller.h"

namespace Quillo {

using namespace engine;

ENGINE_COMPONENT(Game28DragAndDrop, "Game28DragAndDrop");

void Game28DragAndDrop::Describe(Fields<Game28DragAndDrop>& fields) {
    DragAndDropBase::Describe(fields.As<DragAndDropBase>());
    fields.Add("game28Controller", &Game28DragAndDrop::game28Controller).Required();
}

void Game28DragAndDrop::CustomActionWhenPointerDown() {
    game28Controller->StopHint();
}

void Game28DragAndDrop::CustomActionWhenReturnToBackCompleted(Element&) {
    game28Controller->StartHint();
}

void Game28DragAndDrop::CustomActionWhenObjectPutInPlace(Element&, Object&) {
    game28Controller->CheckForComplete();
    game28Controller->StartHint();
}

}  // namespace Quillo
