/*
 * Links drag events to the hint and the picture: a press swaps the hint for the slot's glow, a
 * release ends the pulse, and a return or a placement brings a hint back.
 */
#include "games/Game20/Game20DragAndDrop.h"

#include "games/Game20/Game20Controller.h"

namespace Quillo {

using namespace engine;

ENGINE_COMPONENT(Game20DragAndDrop, "Game20DragAndDrop");

void Game20DragAndDrop::Describe(Fields<Game20DragAndDrop>& fields) {
    DragAndDropBase::Describe(fields.As<DragAndDropBase>());
    fields.Add("game20Controller", &Game20DragAndDrop::game20Controller).Required();
    fields.Add("hintManager", &Game20DragAndDrop::hintManager).Required();
}

void Game20DragAndDrop::CustomActionWhenPointerDown() {
    hintManager->StopHint();
    // Relies on the base having set the touched element before this hook is called.
    game20Controller->HighliteSlot(*touchedDraggableElement);
}

void Game20DragAndDrop::CustomActionWhenPointerUp() {
    game20Controller->StopHighlite();
}

void Game20DragAndDrop::CustomActionWhenReturnToBackCompleted(Element&) {
    hintManager->ChooseToShowDragHint(game20Controller->GetTopShelfItemList());
}

void Game20DragAndDrop::CustomActionWhenObjectPutInPlace(Element& itemToPlace, Object&) {
    Log("PUT IN PLACE CORRECT");
    game20Controller->CheckForComplete();
    // Taken off the shelf before the hint is chosen, so the list below is asked for without the
    // item just placed.
    game20Controller->RemoveItemFromShelf(itemToPlace);
    hintManager->ChooseToShowDragHint(game20Controller->GetTopShelfItemList());
}

}  // namespace Quillo
