/*
 * Sends every item but the hidden one towards the hidden one's place, then back to the start
 * point, over and over. OnStart fixes both points before anything moves, and Move keeps itself
 * going by calling itself when its tween ends.
 */
#include "core/Components/InfiniteScroll.h"

#include "engine/time/Tweens.h"

namespace Orvel::SharedUi {

ENGINE_COMPONENT(InfiniteScroll, "InfiniteScroll");

void InfiniteScroll::Describe(engine::Fields<InfiniteScroll>& fields) {
    fields.Add("_items", &InfiniteScroll::_items);
    fields.Add("speed", &InfiniteScroll::speed);
    fields.Add("inverseOrder", &InfiniteScroll::inverseOrder);
}

void InfiniteScroll::OnStart() {
    if (_items.size() < 2 || !_items.front() || !_items.back()) return;
    engine::Object& end = inverseOrder ? *_items.back() : *_items.front();
    engine::Object& start = inverseOrder ? *_items.front() : *_items.back();
    targetPos = end.localPosition();
    initPos = start.localPosition();
    end.SetActive(false);
    for (const auto& item : _items) {
        // Empty entries are skipped, and the hidden item stays put as the mark.
        if (item && item.get() != &end) Move(*item);
    }
}

void InfiniteScroll::Move(engine::Object& item) {
    // Without speed the conveyor stands still.
    if (speed <= 0) return;
    // Time follows distance, so items at different places keep one speed: 300 units at speed 100
    // take 3 s.
    const float seconds = glm::distance(item.localPosition(), targetPos) / speed;
    engine::tween::MoveLocal(item, targetPos, seconds).Eased(engine::Ease::Linear).Then(this, [this, &item] {
        item.SetLocalPosition(initPos);
        Move(item);
    });
}

}  // namespace Orvel::SharedUi
