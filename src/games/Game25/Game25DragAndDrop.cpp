/*
 * Passes drag events on to the game controller: a press stops the hint, and an item's return to
 * the shelf starts it again.
 */
#include "games/Game25/Game25DragAndDrop.h"

#include "games/Game25/Game25Controller.h"

namespace Quillo {

using namespace engine;

ENGINE_COMPONENT(Game25DragAndDrop, "Game25DragAndDrop");

void Game25DragAndDrop::Describe(Fields<Game25DragAndDrop>& fields) {
    DragAndDropBase::Describe(fields.As<DragAndDropBase>());
    fields.Add("game25Controller", &Game25DragAndDrop::game25Controller).Required();
}

void Game25DragAndDrop::CustomActionWhenPointerDown() {
    game25Controller->StopHint();
}

void Game25DragAndDrop::CustomActionWhenReturnToBackCompleted(Element&) {
    game25Controller->StartHint();
}

void Game25DragAndDrop::CustomActionWhenObjectPutInPlace(Element& itemToPlace, Object&) {
    game25Controller->CheckForComplete(itemToPlace);
    // The item leaves the shelf before the hint restarts, or the hint could point at the animal
    // just placed.
    game25Controller->RemoveItemFromShelf(itemToPlace);
    game25Controller->StartHint();
    // The callback is copied before the call, so it stays whole if running it replaces the item's
    // own.
    if (const auto placed = itemToPlace.actionWhenPlaced) placed();
}

}  // namespace Quillo
