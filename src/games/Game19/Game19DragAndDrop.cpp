/*
 * Passes drag events on to the round controller: a press takes the hint away, a completed return
 * or a placement asks for one again, and a placement is also counted towards the round.
 */
#include "games/Game19/Game19DragAndDrop.h"

#include "games/Game19/Game19Controller.h"

namespace Quillo {

using namespace engine;

ENGINE_COMPONENT(Game19DragAndDrop, "Game19DragAndDrop");
ENGINE_COMPONENT(Game19DropAreaController, "Game19DropAreaController");

void Game19DragAndDrop::Describe(Fields<Game19DragAndDrop>& fields) {
    DragAndDropBase::Describe(fields.As<DragAndDropBase>());
    fields.Add("game19Controller", &Game19DragAndDrop::game19Controller).Required();
}

void Game19DragAndDrop::CustomActionWhenPointerDown() {
    game19Controller->StopHint();
}

void Game19DragAndDrop::CustomActionWhenReturnToBackCompleted(Element&) {
    game19Controller->StartHint();
}

// Comes once per placed copy, so the second call in a round leads to the next round or the ending.
void Game19DragAndDrop::CustomActionWhenObjectPutInPlace(Element&, Object&) {
    game19Controller->StartHint();
    game19Controller->CheckForIterationComplete();
}

}  // namespace Quillo

void Game19IterationObect::Describe(engine::Fields<Game19IterationObect>& fields) {
    fields.Add("sprite", &Game19IterationObect::sprite);
    fields.Add("itemBig", &Game19IterationObect::itemBig);
    fields.Add("itemSmall", &Game19IterationObect::itemSmall);
}
