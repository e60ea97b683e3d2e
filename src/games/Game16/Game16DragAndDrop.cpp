/*
 * Passes drag events on to Game16Controller: a press stops the hint, and an item that has returned
 * or been placed starts it again.
 */
#include "games/Game16/Game16DragAndDrop.h"

#include "games/Game16/Game16Controller.h"

ENGINE_COMPONENT(Game16DragAndDrop, "Game16DragAndDrop");

void Game16DragAndDrop::Describe(engine::Fields<Game16DragAndDrop>& fields) {
    DragAndDropBase::Describe(fields.As<DragAndDropBase>());
    fields.Add("game16Controller", &Game16DragAndDrop::game16Controller).Required();
}

void Game16DragAndDrop::CustomActionWhenPointerDown() {
    game16Controller->StopHint();
}

void Game16DragAndDrop::CustomActionWhenReturnToBackCompleted(Element&) {
    game16Controller->StartHint();
}

void Game16DragAndDrop::CustomActionWhenObjectPutInPlace(Element&, engine::Object&) {
    engine::Log("PUT IN PLACE CORRECT");
    game16Controller->StartHint();
    // Must be called exactly once for each placement, since the controller counts these calls to
    // find the round's end.
    game16Controller->CheckForIterationComplete();
}
