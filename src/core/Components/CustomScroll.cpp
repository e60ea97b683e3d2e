/*
 * Moves the content a step every frame and recycles the item at the front of the list. The two
 * halves talk through the front item's collider: the physics step, or a TriggerChanger, turns
 * isTrigger on, and the next frame reads it, moves the item to the back and turns it off.
 */
#include "core/Components/CustomScroll.h"

#include "engine/time/Tweens.h"

namespace {

constexpr float kCatchUpSeconds = 0.01f;

}  // namespace

ENGINE_COMPONENT(CustomScroll, "CustomScroll");
ENGINE_COMPONENT(TriggerChanger, "TriggerChanger");

void CustomScroll::Describe(engine::Fields<CustomScroll>& fields) {
    fields.Add("contentRectTransform", &CustomScroll::contentRectTransform).Required();
    fields.Add("images", &CustomScroll::images);
}

void CustomScroll::OnFrame(float seconds) {
    engine::Object& content = *contentRectTransform;
    // Starts from where the content stands now, not from the last destination. A frame of 0.05 s
    // moves it by 40 * 0.05 = 2 units.
    destination = content.localPosition().y - kSpeed * seconds;
    engine::tween::MoveLocal(content, {0, destination, 0}, kCatchUpSeconds);

    if (images.size() < 2 || !images.front()) return;
    engine::Object& first = *images.front();
    auto* collider = first.Get<engine::BoxCollider>();
    if (!collider || !collider->isTrigger) return;
    // The list order must follow the order on screen: [A, B, C] becomes [B, C, A], so the
    // neighbour to join, C, is now second from the end.
    std::rotate(images.begin(), images.begin() + 1, images.end());
    const engine::Object* before = images[images.size() - 2].get();
    if (before) {
        // With C at height 100 and 50 tall, A lands at 100 + 50 - 10 = 140.
        first.SetLocalPosition({before->localPosition().x, before->localPosition().y + before->size().y - kOverlap,
                                first.localPosition().z});
    }
    // Cleared so that the item is not taken for a leaving one when it reaches the front again.
    collider->isTrigger = false;
}

void CustomScroll::OnPhysicsStep() {
    if (images.empty() || !images.front()) return;
    engine::Object& first = *images.front();
    if (first.position().y <= kLeavingHeight) return;
    if (auto* collider = first.Get<engine::BoxCollider>()) collider->isTrigger = true;
}

void TriggerChanger::OnTriggerEnter(engine::BoxCollider& other) {
    engine::Log(other.object().name);
    if (auto* collider = other.object().Get<engine::BoxCollider>()) collider->isTrigger = true;
}
