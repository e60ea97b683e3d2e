/*
 * Runs the sorting game from roll-in to the final bounce. OnStart hands the two drop areas to the
 * drag handler, and SetupItems prepares each record, rolls the items onto the shelf and then
 * starts the hint. From there the drag handler drives the game, calling CheckForComplete for each
 * placed item. When itemsComplete reaches the number of items, FinishGame plays the closing sound,
 * bounces the items in turn and starts the end process.
 */
#include "games/Game25/Game25Controller.h"

#include "engine/audio/Sounds.h"
#include "games/Game25/Game25DragAndDrop.h"

namespace Quillo {

using namespace engine;

namespace {

constexpr float kPauseBeforeEnd = 0.5f;

}  // namespace

ENGINE_COMPONENT(Game25Controller, "Game25Controller");

void Game25Controller::Describe(Fields<Game25Controller>& fields) {
    fields.Add("miracleSound", &Game25Controller::miracleSound);
    fields.Add("finalScaleAnimSound", &Game25Controller::finalScaleAnimSound);
    fields.Add("gameItems", &Game25Controller::gameItems);
    fields.Add("slots", &Game25Controller::slots);
    fields.Add("game25DragAndDrop", &Game25Controller::game25DragAndDrop).Required();
    fields.Add("commonShelfController", &Game25Controller::commonShelfController).Required();
    fields.Add("packsEndProcesses", &Game25Controller::packsEndProcesses).Required();
    fields.Add("hintManager", &Game25Controller::hintManager).Required();
    fields.Add("_farm", &Game25Controller::_farm);
    fields.Add("_water", &Game25Controller::_water);
    fields.Add("dropAreaSea", &Game25Controller::dropAreaSea).Required();
    fields.Add("dropAreaLand", &Game25Controller::dropAreaLand).Required();
    fields.Add("delayBetweenFinalScale", &Game25Controller::delayBetweenFinalScale);
    fields.Add("finalScaleAnimDuration", &Game25Controller::finalScaleAnimDuration);
}

void Game25Controller::Check() const {
    if (gameItems.empty()) throw std::runtime_error("needs at least one of gameItems");
    for (const Game25ItemsDataHolder& record : gameItems) {
        // CheckForComplete tells only land from not land, so an area that is neither of the two
        // would be answered with the water sound.
        if (record.dropArea != dropAreaSea && record.dropArea != dropAreaLand) {
            throw std::runtime_error(record.itemObject->object().name +
                                     "'s dropArea is neither dropAreaSea nor dropAreaLand");
        }
        // A second record for the same item would overwrite its actionWhenPlaced and leave the
        // first record's shadow ungrown, and the item would count twice in the total.
        if (std::ranges::count(gameItems, record.itemObject, &Game25ItemsDataHolder::itemObject) > 1) {
            throw std::runtime_error(record.itemObject->object().name + " is listed twice in gameItems");
        }
    }
}

void Game25Controller::OnStart() {
    game25DragAndDrop->slots = {dropAreaSea, dropAreaLand};
    itemsComplete = 0;
    Start(SetupItems());
}

Routine Game25Controller::SetupItems() {
    items.clear();
    for (std::size_t i = 0; i < gameItems.size(); ++i) {
        Game25ItemsDataHolder& record = gameItems[i];
        record.SetupItem();
        // The callback holds a reference to the controller and an index instead of the record's
        // address. It does nothing once the controller is gone, and at() checks the index.
        record.itemObject->actionWhenPlaced = [self = Ref<Game25Controller>(this), i] {
            if (self) self->gameItems.at(i).EnableShadow();
        };
        items.push_back(record.itemObject);
    }
    // The hint starts only after the roll-in, when the items have come to their places.
    co_await commonShelfController->LoadRollInItems(items);
    StartHint();
}

void Game25Controller::CheckForComplete(const Element& itemToPlace) {
    ++itemsComplete;
    // SetupItem appends the record's area to slotObjects, and the front entry is read as the place
    // where the item went. An item with no slots gets the water sound.
    const bool onLand = !itemToPlace.slotObjects.empty() && itemToPlace.slotObjects.front() == dropAreaLand;
    PlaySound(onLand ? _farm : _water);
    // Equality starts the ending once, provided that each item is reported a single time. With six
    // items the sixth report starts it.
    if (itemsComplete == static_cast<int>(items.size())) Start(FinishGame());
}

void Game25Controller::RemoveItemFromShelf(Element& draggableElement) {
    commonShelfController->RemoveItemFromShelf(draggableElement);
}

void Game25Controller::StartHint() {
    hintManager->ChooseToShowDragHint(GetTopShelfItemList());
}

void Game25Controller::StopHint() {
    hintManager->StopHint();
}

std::vector<Ref<Object>> Game25Controller::GetTopShelfItemList() const {
    return commonShelfController->GetHeighestShelfItem();
}

void Game25Controller::PlaySound(const std::shared_ptr<Clip>& audioClip) {
    if (audioClip) Sounds::Get().PlaySound(audioClip);
}

Routine Game25Controller::FinishGame() {
    PlaySound(miracleSound);
    co_await ScaleInOutItems();
    co_await Seconds(kPauseBeforeEnd);
    Log("GAME FINISHED");
    co_await NextFrame();
    packsEndProcesses->StartProcess();
}

Routine Game25Controller::ScaleInOutItems() {
    for (const Game25ItemsDataHolder& record : gameItems) {
        record.PlayScaleAnimation(finalScaleAnimDuration);
        // The bounces overlap, as the wait is shorter than a bounce by default. With five items
        // they start at 0, 0.1, 0.2, 0.3 and 0.4 s; the last ends at 0.6 s, while the loop ends at
        // 0.5 s and the pause in FinishGame covers the rest.
        co_await Seconds(delayBetweenFinalScale);
    }
}

}  // namespace Quillo
