/*
 * Runs the sorting game from pop-in to finish: set up the toys, show them, shuffle them, then open
 * touch. shelfDictionary is the shared record of which toy stands where; SetupItems must fill it
 * before the first swap, and SwapSlotItems keeps it true for both the shuffle and the drops. A
 * drop reaches RemoveSlot and then ManageItemsSwapByPointer, and the toy that gives way may be
 * sorted by the same swap. Each sorted place raises counter, and the twelfth starts FinishGame.
 */
#include "games/Game21/Game21Controller.h"

#include "engine/audio/Sounds.h"
#include "engine/base/Random.h"
#include "engine/time/Tweens.h"
#include "games/Game21/Game21DragAndDrop.h"

namespace Quillo {

using namespace engine;

namespace {

constexpr int kToyOrder = 5;
constexpr float kStartPause = 0.5f;
constexpr float kSpawnPause = 1;
constexpr float kSamePlace = 0.01f;

/// The rows of the shuffle: every row swaps twice with each of the other two.
constexpr std::pair<int, int> kShuffleSwaps[] = {{0, 1}, {0, 2}, {0, 1}, {0, 2}, {1, 2}, {1, 2}};

// Draws one entry at random and removes it, so no entry comes out of a pool twice; the pool must
// not be empty. From {0, 1, 2, 3} a draw at offset 2 returns 2 and leaves {0, 1, 3}.
int TakeAny(std::vector<int>& pool) {
    const auto drawn = pool.begin() + Random::Get().Int(0, static_cast<int>(pool.size()));
    const int value = *drawn;
    pool.erase(drawn);
    return value;
}

}  // namespace

ENGINE_COMPONENT(Game21Controller, "Game21Controller");

void Game21Controller::Describe(Fields<Game21Controller>& fields) {
    fields.Add("blocks", &Game21Controller::blocks);
    fields.Add("balls", &Game21Controller::balls);
    fields.Add("pyramids", &Game21Controller::pyramids);
    fields.Add("block_slots", &Game21Controller::block_slots);
    fields.Add("ball_slots", &Game21Controller::ball_slots);
    fields.Add("pyramid_slots", &Game21Controller::pyramid_slots);
    fields.Add("spawnEase", &Game21Controller::spawnEase);
    fields.Add("spawnScaleTime", &Game21Controller::spawnScaleTime);
    fields.Add("delayBetweenObjects", &Game21Controller::delayBetweenObjects);
    fields.Add("moveAnimType", &Game21Controller::moveAnimType);
    fields.Add("moveAnimTime", &Game21Controller::moveAnimTime);
    fields.Add("spawnClip", &Game21Controller::spawnClip);
    fields.Add("swapClip", &Game21Controller::swapClip);
    fields.Add("game21DragAndDrop", &Game21Controller::game21DragAndDrop).Required();
    fields.Add("packsEndProcesses", &Game21Controller::packsEndProcesses).Required();
    fields.Add("hintManager", &Game21Controller::hintManager).Required();
    fields.Add("swapDelayWhenShuffline", &Game21Controller::swapDelayWhenShuffline);
}

// SetupItems pairs toy i with place i and the shuffle draws indexes 0 to 3, so a row of another
// length or a toy standing elsewhere would put the record at odds with the stage.
void Game21Controller::Check() const {
    const std::pair<const ElementList*, const ObjectList*> rows[] = {
        {&blocks, &block_slots}, {&balls, &ball_slots}, {&pyramids, &pyramid_slots}};
    for (const auto& [toys, places] : rows) {
        if (toys->size() != kToysInARow || places->size() != kToysInARow) {
            throw std::runtime_error(fmt::format("needs four toys and four places on each shelf, not {} and {}",
                                                 toys->size(), places->size()));
        }
        for (int i = 0; i < kToysInARow; ++i) {
            const Object& toy = (*toys)[i]->object();
            // ActionWhenTake and ActionWhenPlaced use the first child without looking whether
            // there is one.
            if (toy.children().empty()) throw std::runtime_error(toy.name + " has no child to show while it rests");
            if (glm::distance(toy.position(), (*places)[i]->position()) > kSamePlace) {
                throw std::runtime_error(toy.name + " does not start on place " + (*places)[i]->name);
            }
        }
    }
}

Routine Game21Controller::StartGame() {
    // Touch stays closed until the shuffle has run, since a drop in between would change the rows
    // it draws from.
    game21DragAndDrop->isTouchBlocked = true;
    co_await Seconds(kStartPause);
    SetupItems();
    co_await SpawnItems();
    co_await ShuffleElements();
    game21DragAndDrop->isTouchBlocked = false;
    hintManager->ChooseToShowDragHint(pyramids);
}

// Gathered on the first call and kept, so later changes to the three lists would not show here;
// sorted toys stay in it.
const Game21Controller::ElementList& Game21Controller::GetAllDraggableItems() {
    if (allItems.empty()) {
        for (const ElementList* kind : {&blocks, &balls, &pyramids})
            allItems.insert(allItems.end(), kind->begin(), kind->end());
    }
    return allItems;
}

Game21Controller::ObjectList* Game21Controller::GetListByIndex(int index) {
    switch (index) {
        case 0:
            return &block_slots;
        case 1:
            return &ball_slots;
        case 2:
            return &pyramid_slots;
        default:
            return nullptr;
    }
}

Game21Controller::ElementList* Game21Controller::KindOf(const Element& item) {
    for (ElementList* kind : {&blocks, &pyramids, &balls}) {
        if (std::ranges::count(*kind, &item, &Ref<Element>::get) > 0) return kind;
    }
    return nullptr;
}

void Game21Controller::SetupItems() {
    const std::pair<ElementList*, ObjectList*> rows[] = {
        {&blocks, &block_slots}, {&balls, &ball_slots}, {&pyramids, &pyramid_slots}};
    for (const auto& [toys, places] : rows) {
        for (int i = 0; i < kToysInARow; ++i) {
            Element& toy = *(*toys)[i];
            toy.putInPlaceSortingLayer = toy.defaultSortingLayer = kToyOrder;
            toy.SetObjectLayerWhenDefaultState();
            toy.slotObjects = *places;
            shelfDictionary.emplace_back((*places)[i], toy);
            toy.actionWhenTake = [item = Ref<Element>(toy)] {
                if (item) ActionWhenTake(*item);
            };
            toy.actionWhenPlaced = [item = Ref<Element>(toy)] {
                if (item) ActionWhenPlaced(*item);
            };
        }
    }
    ObjectList all;
    for (const ObjectList* places : {&block_slots, &ball_slots, &pyramid_slots})
        all.insert(all.end(), places->begin(), places->end());
    // All twelve places go to the drag system, while each toy's slotObjects names just its own
    // shelf. RemoveSlot shortens the slotObjects and the rows, not this list.
    game21DragAndDrop->slots = std::move(all);
}

Routine Game21Controller::SpawnItems() {
    co_await Seconds(kSpawnPause);
    for (const ElementList* kind : {&blocks, &balls, &pyramids}) co_await SpawnGroup(*kind);
}

// Takes the list by value so that the routine owns what it loops over across its waits. At the
// default 0.1 s per toy, twelve toys take about 1.2 s.
Routine Game21Controller::SpawnGroup(ElementList itemGroup) {
    for (const Ref<Element>& toy : itemGroup) {
        tween::Scale(toy->object(), 1.f, spawnScaleTime).Eased(spawnEase);
        PlayAudio(spawnClip);
        co_await Seconds(delayBetweenObjects);
    }
}

// Each row appears in four of the six swaps, which empties its pool of four, so every place is
// swapped exactly once and every toy ends on another kind's shelf. Because no toy moves twice,
// swaps may overlap: by default one starts every 0.1 s while a move lasts 0.5 s.
Routine Game21Controller::ShuffleElements() {
    std::vector<std::vector<int>> pools(3, {0, 1, 2, 3});
    for (const auto [first, second] : kShuffleSwaps) {
        GetRandomPair(pools[first], pools[second], first, second);
        co_await Seconds(swapDelayWhenShuffline);
    }
}

// The drawn indexes count into whole rows, so this works only before RemoveSlot has shortened one.
void Game21Controller::GetRandomPair(std::vector<int>& first, std::vector<int>& second, int firstListIndex,
                                     int secondListIndex) {
    const int from = TakeAny(first);
    const int to = TakeAny(second);
    SwapSlotItems(*GetListByIndex(firstListIndex)->at(from), *GetListByIndex(secondListIndex)->at(to), true);
}

Game21Controller::Element* Game21Controller::ItemOn(const Object& slot) const {
    const auto found = std::ranges::find(shelfDictionary, &slot, [](const auto& entry) { return entry.first.get(); });
    return found == shelfDictionary.end() ? nullptr : found->second.get();
}

// Both places must be in shelfDictionary, as ItemOn's result is used unchecked. After a drop the
// dragged toy is not moved here and only gets its new home position; the other toy flies to
// slotFrom in either case.
void Game21Controller::SwapSlotItems(Object& slotFrom, Object& slotTo, bool moveFromItem) {
    Element& from = *ItemOn(slotFrom);
    Element& to = *ItemOn(slotTo);
    PlayAudio(swapClip);
    if (moveFromItem) {
        MoveItem(from, slotTo.position());
    } else {
        from.positionToReturnIfWrong = slotTo.position();
    }
    MoveItem(to, slotFrom.position());
    for (auto& [slot, item] : shelfDictionary) {
        if (slot == &slotFrom) {
            item = to;
        } else if (slot == &slotTo) {
            item = from;
        }
    }
    // The displaced toy may land on its own shelf. Say a block was dragged from a ball place: if a
    // ball gives way, it is sorted too and the drop raises counter by two; if a pyramid gives way,
    // only the block counts. In the shuffle this never holds, since each toy goes to another
    // kind's row.
    if (std::ranges::count(to.slotObjects, &slotFrom, &Ref<Object>::get) > 0) {
        RemoveSlot(to, slotFrom);
        to.SetAsInstalled();
        Log("SETTING " + to.object().name + " As installed");
    }
}

void Game21Controller::MoveItem(Element& itemToMove, Vec3 positionToMove) {
    if (const auto take = itemToMove.actionWhenTake) take();
    // A flight home that is still under way would pull the toy back to the place it is leaving, onto the toy that
    // takes that place; it ends here, and the toy rests among the others when it arrives.
    Object& toy = itemToMove.object();
    // The kill has to come before the new move, which it would otherwise end as well.
    tween::Kill(toy);
    itemToMove.isReturningBack = false;
    itemToMove.SetObjectLayerWhenDefaultState();
    tween::Move(toy, positionToMove, moveAnimTime)
        .Eased(moveAnimType)
        .Then(&itemToMove, [item = Ref<Element>(itemToMove)] {
            if (const auto placed = item->actionWhenPlaced) placed();
        });
    itemToMove.positionToReturnIfWrong = positionToMove;
}

void Game21Controller::ActionWhenTake(const Element& commonDraggableElement) {
    commonDraggableElement.object().children().front()->SetActive(false);
}

void Game21Controller::ActionWhenPlaced(const Element& commonDraggableElement) {
    commonDraggableElement.object().children().front()->SetActive(true);
}

// Every toy holds its own copy of the row, so the place is erased from each toy of the kind. Call
// this once per place, because the count rises even if nothing was left to erase; a toy of no
// known kind changes nothing.
void Game21Controller::RemoveSlot(const Element& item, Object& slot) {
    ElementList* kind = KindOf(item);
    if (!kind) return;
    const char* name = kind == &blocks ? "blocks" : kind == &pyramids ? "pyramids" : "balls";
    Log(fmt::format("SLOT REMOVED FROM {}", name));
    for (const Ref<Element>& toy : *kind) std::erase(toy->slotObjects, Ref<Object>(slot));
    ObjectList& row = kind == &blocks ? block_slots : kind == &balls ? ball_slots : pyramid_slots;
    std::erase(row, Ref<Object>(slot));
    CheckForComplete();
}

// counter only rises, so the equality holds once. With ten sorted, the last two toys stand on each
// other's shelves, and one drop takes the count through 11 to 12.
void Game21Controller::CheckForComplete() {
    if (++counter == kToys) Start(FinishGame());
}

void Game21Controller::ManageItemsSwapByPointer(Element& itemFrom, Object& slotTo) {
    const auto found =
        std::ranges::find(shelfDictionary, &itemFrom, [](const auto& entry) { return entry.second.get(); });
    if (found != shelfDictionary.end()) SwapSlotItems(*found->first, slotTo, false);
}

void Game21Controller::PlayAudio(const std::shared_ptr<Clip>& audioClip) {
    if (audioClip) Sounds::Get().PlaySound(audioClip);
}

// The wait lets the drop that sorted the last toy finish its own calls before the end process
// starts.
Routine Game21Controller::FinishGame() {
    co_await NextFrame();
    Log("GAME FINISHED");
    co_await NextFrame();
    packsEndProcesses->StartProcess();
}

}  // namespace Quillo
