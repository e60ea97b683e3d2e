/*
 * Passes the drag system's events on to the game's controller. A press stops the hint, a finished
 * return to the shelf starts it again, and a wrong drop plays the pirates' wrong animation. Only a
 * placement leads to the check for a complete round.
 */
#include "games/Game27/Game27DragAndDrop.h"

#include "games/Game27/Game27Controller.h"

namespace CommonDragAndDropSystem {

using namespace engine;

ENGINE_COMPONENT(Game27DragAndDrop, "Game27DragAndDrop");

void Game27DragAndDrop::Describe(Fields<Game27DragAndDrop>& fields) {
    DragAndDropBase::Describe(fields.As<DragAndDropBase>());
    fields.Add("game27Controller", &Game27DragAndDrop::game27Controller).Required();
}

void Game27DragAndDrop::CustomActionWhenPointerDown() {
    game27Controller->StopHint();
}

void Game27DragAndDrop::CustomActionWhenReturnToBackCompleted(Element&) {
    game27Controller->StartHint();
}

void Game27DragAndDrop::CustomActionWhenWrong(bool) {
    Log("WRONG");
    game27Controller->PlayWrongAnimation();
}

void Game27DragAndDrop::CustomActionWhenObjectPutInPlace(Element&, Object&) {
    game27Controller->StopHint();
    game27Controller->CheckForComplete();
}

}  // namespace CommonDragAndDropSystem
