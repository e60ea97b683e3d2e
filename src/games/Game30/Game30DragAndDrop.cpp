/*
 * Passes drag events on to Game30Controller: a touch stops the drag hint, a pencil back in its
 * place starts it again, and a pencil put on the paper sets off the colouring.
 */
#include "games/Game30/Game30DragAndDrop.h"

#include "games/Game30/Game30Controller.h"

namespace Quillo {

using namespace engine;

ENGINE_COMPONENT(Game30DragAndDrop, "Game30DragAndDrop");

void Game30DragAndDrop::Describe(Fields<Game30DragAndDrop>& fields) {
    DragAndDropBase::Describe(fields.As<DragAndDropBase>());
    fields.Add("game30Controller", &Game30DragAndDrop::game30Controller).Required();
}

void Game30DragAndDrop::CustomActionWhenPointerDown() {
    game30Controller->StopHint();
}

void Game30DragAndDrop::CustomActionWhenReturnToBackCompleted(Element&) {
    game30Controller->StartHint();
}

void Game30DragAndDrop::CustomActionWhenObjectPutInPlace(Element& itemToPlace, Object&) {
    // Does not wait for the colouring, which goes on in the controller's routine while the pencil
    // leaves the shelf here.
    game30Controller->CheckForComplete(itemToPlace);
    game30Controller->RemoveItemFromShelf(itemToPlace);
    game30Controller->StartHint();
}

}  // namespace Quillo
