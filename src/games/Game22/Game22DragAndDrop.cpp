/*
 * Forwards the drag system's events to Game22Controller: a touch stops the hint, a return restarts
 * it, a wrong drop plays the refusal, and a right drop ends the round.
 */
#include "games/Game22/Game22DragAndDrop.h"

#include "games/Game22/Game22Controller.h"

namespace Quillo {

using namespace engine;

ENGINE_COMPONENT(Game22DragAndDrop, "Game22DragAndDrop");

void Game22DragAndDrop::Describe(Fields<Game22DragAndDrop>& fields) {
    DragAndDropBase::Describe(fields.As<DragAndDropBase>());
    fields.Add("game22Controller", &Game22DragAndDrop::game22Controller).Required();
}

void Game22DragAndDrop::CustomActionWhenPointerDown() {
    game22Controller->StopHint();
}

void Game22DragAndDrop::CustomActionWhenReturnToBackCompleted(Element&) {
    game22Controller->StartHint();
}

void Game22DragAndDrop::CustomActionWhenWrong(bool) {
    game22Controller->PlayWrongAnimation();
}

void Game22DragAndDrop::CustomActionWhenObjectPutInPlace(Element&, Object&) {
    // The length of the vanishing animation sets when the cheer begins.
    game22Controller->EndIteration(durationOfScaleAnimationWhenPutInPlace);
    game22Controller->StopHint();
}

}  // namespace Quillo
