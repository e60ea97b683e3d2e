/*
 * Rebuilds the list of elements the drop area accepts whenever the game system asks for a new
 * item. The list is drawn from `items`, which shrinks as its elements are handled, so a delivered
 * item is not offered by a later rebuild.
 */
#include "games/Game11/Game11DropAreaSetter.h"

#include <algorithm>

#include "games/Game11/Game11ItemController.h"

ENGINE_COMPONENT(Quillo::Game11DropAreaSetter, "Game11DropAreaSetter");

namespace Quillo {

using namespace engine;
using DragAndDropSystem::DraggableElement;

void Game11DropAreaSetter::Describe(Fields<Game11DropAreaSetter>& fields) {
    fields.Add("dropArea", &Game11DropAreaSetter::dropArea).Required();
    fields.Add("gameSystem", &Game11DropAreaSetter::gameSystem).Required();
    fields.Add("items", &Game11DropAreaSetter::items);
}

// An item the car cannot tell the kind of could never be accepted, and the game would wait for it for ever.
void Game11DropAreaSetter::Check() const {
    if (items.empty()) throw std::runtime_error("the car needs the items it is to be loaded with");
    for (const auto& item : items)
        if (!item || !item->object().Get<Game11ItemController>())
            throw std::runtime_error("every item for the car needs a Game11ItemController");
}

void Game11DropAreaSetter::OnCreate() {
    gameSystem->OnNewItemRequested.Subscribe(Owner(this), [this] { SetAccepted(); });
    for (auto& item : items) {
        // The handler keeps the element's address and not the loop's reference, which points into
        // a vector whose entries shift with each erase.
        DraggableElement* element = item.get();
        item->Handled.Subscribe(Owner(this), [this, element] {
            std::erase_if(items, [element](const Ref<DraggableElement>& each) { return each.get() == element; });
        });
    }
}

void Game11DropAreaSetter::SetAccepted() {
    DragAndDropSystem::ElementList accepted;
    // Every item of the requested kind is accepted, not just one: with kinds 1, 2, 2 and a request
    // for 2, the last two go in. If none matches, the area gets an empty list.
    for (auto& item : items)
        if (auto* kind = item->object().Get<Game11ItemController>();
            kind && kind->ID() == gameSystem->CurrentRequestedElementId())
            accepted.push_back(item);
    dropArea->SetAvailableItems(std::move(accepted));
}

}  // namespace Quillo
