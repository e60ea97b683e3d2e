/*
 * Passes the drag system's events on to Game21Controller and the hint: a touch stops the hint and
 * hides the toy's child, and a landing brings both back.
 */
#include "games/Game21/Game21DragAndDrop.h"

#include "games/Game21/Game21Controller.h"

namespace Quillo {

using namespace engine;

ENGINE_COMPONENT(Game21DragAndDrop, "Game21DragAndDrop");

void Game21DragAndDrop::Describe(Fields<Game21DragAndDrop>& fields) {
    DragAndDropBase::Describe(fields.As<DragAndDropBase>());
    fields.Add("game21Controller", &Game21DragAndDrop::game21Controller).Required();
    fields.Add("hintManager", &Game21DragAndDrop::hintManager).Required();
}

void Game21DragAndDrop::CustomActionWhenPointerDown() {
    hintManager->StopHint();
    if (const auto take = touchedDraggableElement->actionWhenTake) take();
}

void Game21DragAndDrop::CustomActionWhenReturnToBackCompleted(Element& itemToReturn) {
    hintManager->ChooseToShowDragHint(game21Controller->GetAllDraggableItems());
    if (const auto placed = itemToReturn.actionWhenPlaced) placed();
}

// The swap does not call MoveItem for the dragged toy, so its actionWhenPlaced has to run here.
// Places and record are brought up to date before the next hint is chosen.
void Game21DragAndDrop::CustomActionWhenObjectPutInPlace(Element& itemToPlace, Object& slot) {
    game21Controller->RemoveSlot(itemToPlace, slot);
    game21Controller->ManageItemsSwapByPointer(itemToPlace, slot);
    hintManager->ChooseToShowDragHint(game21Controller->GetAllDraggableItems());
    if (const auto placed = itemToPlace.actionWhenPlaced) placed();
}

}  // namespace Quillo
