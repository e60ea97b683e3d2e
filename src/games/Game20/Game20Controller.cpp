/*
 * Fits one picture to the screen, pairs its items with their slots and rolls them in on the shelf.
 * The drag component then calls in: a press makes the matching slot's glow pulse, and a placement
 * puts the glow out, takes the item off the shelf and adds to itemsComplete. When that count
 * reaches the number of items, the end process is started. Items, slots and glows are matched by
 * index, so the three lists must keep the same order.
 */
#include "games/Game20/Game20Controller.h"

#include "engine/render/Screen.h"
#include "engine/time/Tweens.h"
#include "games/Game20/Game20DragAndDrop.h"

namespace Quillo {

using namespace engine;

namespace {

/// Where the picture stands for each shape of screen, by width over height; below the last the things shrink too.
constexpr float kLongPhoneRatio = 1.9f, kPhoneRatio = 1.7777778f, kTabletRatio = 1.3333334f;
constexpr float kLongPhoneX = 1.3f, kPhoneX = 1.21f, kTabletX = -0.19f, kNarrowX = -0.29f;
constexpr float kNarrowItemScale = 0.8232f;

constexpr float kGlowAlpha = 0.5f;
constexpr float kGlowInSeconds = 0.1f;
constexpr float kPulseHalfSeconds = 0.5f;
constexpr float kPulsePause = 1;

}  // namespace

ENGINE_COMPONENT(Game20Controller, "Game20Controller");

void Game20Controller::Describe(Fields<Game20Controller>& fields) {
    fields.Add("highlites", &Game20Controller::highlites);
    fields.Add("slots", &Game20Controller::slots);
    fields.Add("items", &Game20Controller::items);
    fields.Add("game20DragAndDrop", &Game20Controller::game20DragAndDrop).Required();
    fields.Add("commonShelfController", &Game20Controller::commonShelfController).Required();
    fields.Add("packsEndProcesses", &Game20Controller::packsEndProcesses).Required();
    fields.Add("hintManager", &Game20Controller::hintManager).Required();
    fields.Add("sceneObjects", &Game20Controller::sceneObjects).Required();
}

void Game20Controller::Check() const {
    if (items.empty()) throw std::runtime_error("needs at least one item");
    // IndexOf yields one index that is used in the other lists too, so the lengths must be equal,
    // not merely sufficient.
    if (slots.size() != items.size() || highlites.size() != items.size()) {
        throw std::runtime_error(fmt::format("has {} items, {} slots and {} highlites; each item needs one of each",
                                             items.size(), slots.size(), highlites.size()));
    }
    for (const Ref<Object>& slot : slots) {
        if (!slot->Get<Sprite>())
            throw std::runtime_error("slot " + slot->name + " has no sprite to take an order from");
    }
}

void Game20Controller::OnStart() {
    // Comes before SetupObjects, which records the items' scales and must see them already shrunk
    // for a narrow screen.
    SetupSceneItems();
    game20DragAndDrop->slots = slots;
    Start(SetupObjects());
    itemsComplete = 0;
}

void Game20Controller::SetupSceneItems() {
    const float ratio = Screen::Get().aspect();
    float x = kNarrowX;
    if (ratio >= kLongPhoneRatio) {
        x = kLongPhoneX;
    } else if (ratio >= kPhoneRatio) {
        x = kPhoneX;
    } else if (ratio >= kTabletRatio) {
        x = kTabletX;
    } else {
        for (const Ref<Element>& item : items) {
            Vec3& scale = item->transform().scale;
            scale = {kNarrowItemScale * scale.x, kNarrowItemScale * scale.y, 0};
        }
    }
    tween::MoveX(*sceneObjects, x, 0);
}

Routine Game20Controller::SetupObjects() {
    co_await NextFrame();
    for (std::size_t i = 0; i < items.size(); ++i) {
        Element& item = *items[i];
        Object& slot = *slots[i];
        // Read after any shrinking: an item of scale 1 on a narrow screen starts from 0.8232. The
        // final scale comes from the slot, which was not shrunk with the items.
        item.initScale = item.transform().scale.x;
        item.finalScaleValue = slot.scale.x;
        item.finalPositionTransform = slot;
        item.slotObjects.emplace_back(slot);
        item.putInPlaceSortingLayer = slot.Require<Sprite>().order;
    }
    co_await commonShelfController->LoadRollInItems(items);
    // Waits for the roll-in, so the hint is chosen from a filled shelf.
    hintManager->ChooseToShowDragHint(GetTopShelfItemList());
}

// Compares addresses, so it finds this very element and not one that looks like it; -1 means it is
// not in the list.
int Game20Controller::IndexOf(const Element& item) const {
    const auto found = std::ranges::find(items, &item, &Ref<Element>::get);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void Game20Controller::HighliteSlot(const Element& draggableElement) {
    const int index = IndexOf(draggableElement);
    if (index < 0) return;
    tween::Fade(*highlites[index], kGlowAlpha, kGlowInSeconds);
    // Ends the pulse of an earlier press, so that one routine at a time drives a glow.
    highliteRoutine.Stop();
    highliteRoutine = Start(PlayHighliteAnimation(index));
}

// One beat lasts a second: half a second to alpha 0.5, then half a second back to 1, which
// together fill the pause before the next beat. The loop also ends when the glow's object is gone.
Routine Game20Controller::PlayHighliteAnimation(int itemIndex) {
    const Ref<Sprite> glow = highlites[itemIndex];
    while (glow) {
        tween::Fade(*glow, kGlowAlpha, kPulseHalfSeconds).Then(glow, [glow] {
            tween::Fade(*glow, 1, kPulseHalfSeconds);
        });
        co_await Seconds(kPulsePause);
    }
}

void Game20Controller::StopHighlite() {
    highliteRoutine.Stop();
}

void Game20Controller::RemoveItemFromShelf(Element& draggableElement) {
    StopHighlite();
    if (const int index = IndexOf(draggableElement); index >= 0) {
        Sprite& glow = *highlites[index];
        // A beat may still be under way after the routine has stopped; it is killed so that it
        // does not work against the fade to 0.
        tween::Kill(glow);
        tween::Fade(glow, 0, kGlowInSeconds);
    }
    commonShelfController->RemoveItemFromShelf(draggableElement);
}

std::vector<Ref<Object>> Game20Controller::GetTopShelfItemList() const {
    return commonShelfController->GetHeighestShelfItem();
}

void Game20Controller::CheckForComplete() {
    // Counts on one call per placed item; the equality holds at a single count, so the ending
    // starts once.
    if (++itemsComplete == static_cast<int>(items.size())) Start(FinishGame());
}

// Waits two frames before the end process, so the placement that led here can first finish its
// shelf and hint work.
Routine Game20Controller::FinishGame() {
    co_await NextFrame();
    Log("GAME FINISHED");
    co_await NextFrame();
    packsEndProcesses->StartProcess();
}

}  // namespace Quillo
