/*
 * Runs panel animations as engine tweens, and a shuffle as a chain of timed rounds. The show and
 * hide methods complete the running tweens before they set anything, so that the last step of an
 * interrupted hide cannot undo a new show. No state is kept here: a shuffle carries its list and
 * round number along in the callbacks it schedules.
 */
#include "core/ScreenUtils/OVTweener.h"

#include "core/AppUtils/Collections.h"
#include "engine/time/Tweens.h"

namespace OrvelUtils::OVToolkitUtilities::ScreenUtils {
namespace {

using engine::Object;
using Items = std::shared_ptr<std::vector<engine::Ref<Object>>>;

// Neighbours in the freshly shuffled list trade places: of five items, 0 and 1 swap, 2 and 3 swap,
// and 4 stays. A pair with a missing object is skipped.
void ShuffleRound(const Items& items, int round, int count, float duration, engine::Ease ease) {
    if (round >= count) return;
    AppUtils::GeneralUtils::Collections::Shuffle(*items);
    const auto& list = *items;
    for (size_t i = 0; i + 1 < list.size(); i += 2) {
        Object* first = list[i].get();
        Object* second = list[i + 1].get();
        if (!first || !second) continue;
        // Both places are read before either move starts, so each item heads for the other's old
        // place.
        const engine::Vec3 firstPlace = first->localPosition(), secondPlace = second->localPosition();
        engine::tween::MoveLocal(*first, secondPlace, duration).Eased(ease);
        engine::tween::MoveLocal(*second, firstPlace, duration).Eased(ease);
    }
    // The next round waits on an item that is still there: the timer ends with its owner.
    for (const auto& item : list) {
        if (!item) continue;
        // The callback copies the shared pointer, which keeps the list alive between rounds.
        engine::Sequence(item).Pause(duration).Then(item,
                                                    [=] { ShuffleRound(items, round + 1, count, duration, ease); });
        // One timer carries the whole round; without this return each remaining item would start a
        // next round of its own.
        return;
    }
}

}  // namespace

void OVTweener::ShowWithScale(Object& item) {
    engine::tween::Complete(item);
    // Shrunk before it is activated, so the item never appears at full size first.
    item.scale = engine::Vec3(0);
    item.SetActive(true);
    engine::tween::Scale(item, 1, kSeconds).Eased(engine::Ease::OutSine);
}

void OVTweener::HideWithScale(Object& item) {
    engine::tween::Complete(item);
    engine::tween::Scale(item, 0, kSeconds).Eased(engine::Ease::InSine).Then(&item, [&item] {
        // Full scale is restored for code that later activates the item without ShowWithScale.
        item.scale = engine::Vec3(1);
        item.SetActive(false);
    });
}

void OVTweener::ShowWithSlide(Object& item) {
    engine::tween::Complete(item);
    item.SetAnchoredPosition({0, 0});
    // A panel 300 wide starts at -300 and slides to 0.
    item.SetAnchoredPosition({-item.size().x, 0});
    item.SetActive(true);
    engine::tween::MoveAnchoredX(item, 0, kSeconds).Eased(engine::Ease::OutSine);
}

void OVTweener::HideWithSlide(Object& item) {
    engine::tween::Complete(item);
    item.SetActive(true);
    engine::tween::MoveAnchoredX(item, -item.size().x, kSeconds).Eased(engine::Ease::InSine).Then(&item, [&item] {
        item.SetActive(false);
    });
}

void OVTweener::ShuffleAnimation(const Items& items, int count, float duration, engine::Ease ease) {
    // A null list does nothing, and a count of 0 ends in the first call.
    if (items) ShuffleRound(items, 0, count, duration, ease);
}

}  // namespace OrvelUtils::OVToolkitUtilities::ScreenUtils
