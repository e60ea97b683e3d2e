/*
 * Counts down while armed and then has the hint hand show a tap or a drag, again and again until
 * stopped. The ChooseToShow methods pick what to show and arm the timer through StartHint, and
 * OnFrame runs the countdown. A drag is aimed only when it is due, because items may have moved,
 * been installed or been covered since it was armed. ResetHint and StopHint switch the hand's
 * object off, so OnFrame switches it on again before each show.
 */
#include "gameplay/Hint/HintManager.h"

#include "engine/base/Random.h"
#include "gameplay/Hint/HintAim.h"
#include "gameplay/Hint/HintController.h"

using namespace engine;
using CommonDragAndDropSystem::CommonDraggableElement;
using CommonDragAndDropSystem::ElementList;

namespace {

constexpr float kShowHideSeconds = 0.35f;
constexpr float kMoveSeconds = 1.5f;

template <class T>
const T& AnyOf(const std::vector<T>& choices) {
    // `at` throws on an empty list, so callers must pass a filled one; ArmDrag filters its lists
    // first. The upper bound given is the size, so the draw must exclude it.
    return choices.at(Random::Get().Int(0, static_cast<int>(choices.size())));
}

}  // namespace

ENGINE_COMPONENT(HintManager, "HintManager");

void HintManager::Describe(Fields<HintManager>& fields) {
    fields.Add("_hintObj", &HintManager::_hintObj);
    fields.Add("_time", &HintManager::_time);
    fields.Add("toTap", &HintManager::toTap);
    fields.Add("from", &HintManager::from);
    fields.Add("to", &HintManager::to);
    fields.Add("hintType", &HintManager::hintType);
    fields.Action("StartHint", &HintManager::StartHint);
    fields.Action("ResetHint", &HintManager::ResetHint);
    fields.Action("StopHint", &HintManager::StopHint);
}

void HintManager::OnFrame(float seconds) {
    if (!_hint) return;
    // The frame that takes the time below zero still returns here, and the show comes on the next
    // one: with 0.01 left, a frame of 0.016 leaves -0.006.
    if (_currentTime >= 0) {
        _currentTime -= seconds;
        return;
    }
    if (hintType == HintType::Tap) {
        // The next countdown starts along with the show, so `_time` runs from start to start and
        // includes the show itself.
        _currentTime = _time;
        SetHandActive(true);
        HintController::ShowHintInOnePoinWitoutMoving(toTap);
    } else if (from && to) {
        // Nothing that can be shown now: ask again next frame.
        const auto aimed = AimDrag();
        if (!aimed) return;
        _currentTime = _time;
        SetHandActive(true);
        HintController::ShowHint(aimed->first, aimed->second, kShowHideSeconds, kMoveSeconds);
    } else {
        // A drag without both ends only switches the hand's object on, with no movement.
        _currentTime = _time;
        SetHandActive(true);
    }
}

std::optional<std::pair<Vec3, Vec3>> HintManager::AimDrag() {
    const auto aim = [](const Object& item, const Object& slot) -> std::optional<std::pair<Vec3, Vec3>> {
        // The item's size is used for both ends, so the slot too must have a clear spot with room
        // for the item.
        const Vec2 size = HintAim::ScreenRect(item).size();
        const auto start = HintAim::Aim(item, size);
        if (!start) return std::nullopt;
        const auto end = HintAim::Aim(slot, size);
        if (!end) return std::nullopt;
        return std::pair{*start, *end};
    };
    // Both refs are read without a test here; OnFrame calls this only when they are set.
    if (const auto chosen = aim(*from, *to)) return chosen;
    // Another armed item and slot, in a random order, so that no one of them is always the first shown.
    ElementList others = candidates;
    std::erase_if(others, [](const auto& element) { return !element || element->IsInstalled(); });
    while (!others.empty()) {
        // Each draw is removed once it fails, so no item is tried twice and the loop ends after at
        // most one pass over them.
        const auto drawn = others.begin() + Random::Get().Int(0, static_cast<int>(others.size()));
        const CommonDraggableElement& item = **drawn;
        std::vector<Ref<Object>> slots = item.slotObjects;
        while (!slots.empty()) {
            const auto slot = slots.begin() + Random::Get().Int(0, static_cast<int>(slots.size()));
            if (*slot) {
                if (const auto chosen = aim(item.object(), **slot)) {
                    // The pair is kept, so the next show tries it first.
                    from = item.object();
                    to = *slot;
                    return chosen;
                }
            }
            slots.erase(slot);
        }
        others.erase(drawn);
    }
    return std::nullopt;
}

void HintManager::ChooseToShowDragHint(const ElementList& draggableElements) {
    hintType = HintType::Drag;
    if (std::ranges::any_of(draggableElements, [](const auto& element) { return element->IsDragged(); })) {
        StopHint();
        // Stopping disarms the timer, so after the drag the hint stays off until it is armed
        // again.
        Log("STOPPED BECAUSE AT LEAST ONE ITEM IS DRAGGING");
        return;
    }
    ArmDrag(draggableElements);
}

void HintManager::ChooseToShowDragHint(const std::vector<Ref<Object>>& draggableElements) {
    hintType = HintType::Drag;
    ElementList elements;
    for (const Ref<Object>& candidate : draggableElements) {
        // Objects without the draggable component are left out; if none has it, ArmDrag stops the
        // hint.
        if (auto* element = candidate->Get<CommonDraggableElement>()) elements.emplace_back(element);
    }
    ArmDrag(std::move(elements));
}

void HintManager::ArmDrag(ElementList elements) {
    // A thing with no place yet, as between two rounds or while it waits for one, is not one to hint at.
    std::erase_if(elements, [](const auto& element) { return element->IsInstalled() || element->slotObjects.empty(); });
    if (elements.empty()) {
        StopHint();
        return;
    }
    // The item and slot are picked before the list is moved into `candidates` below, which may
    // leave it empty.
    const CommonDraggableElement& chosen = *AnyOf(elements);
    from = chosen.object();
    to = AnyOf(chosen.slotObjects);
    candidates = std::move(elements);
    StartHint();
}

void HintManager::ChooseToShowTapHint(const Object* objectToTap) {
    if (!objectToTap) {
        StopHint();
        return;
    }
    hintType = HintType::Tap;
    // The position is copied now, so the hint does not follow the object if it moves later.
    toTap = objectToTap->position();
    StartHint();
}

void HintManager::StartHint() {
    _hint = true;
    // Arming again while already armed restarts the full wait.
    _currentTime = _time;
}

void HintManager::ResetHint() {
    SetHandActive(false);
    _currentTime = _time;
}

void HintManager::StopHint() {
    _hint = false;
    ResetHint();
}

void HintManager::HideHint() {
    // The timer is left alone, so an armed hint still comes back when its countdown ends.
    HintController::HideHint();
}

void HintManager::SetHandActive(bool value) {
    // The hand is looked up on first need and then kept; while the scene has none, each call looks
    // again.
    if (!_hintObj && HintController::Instance()) _hintObj = HintController::Instance()->object();
    if (_hintObj) _hintObj->SetActive(value);
}
