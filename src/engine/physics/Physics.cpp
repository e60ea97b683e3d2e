/*
 * Finds the colliders under a point in drawing order and tells objects about taps and trigger
 * contacts. `CollidersAt` sorts them back to front, and `HitsAt` turns that into hits, frontmost
 * first, for both taps and `ColliderRaycaster`. Between calls `pressed` remembers who is owed an
 * up, and `contacts` what overlapped last time, so that only changes are told.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <utility>

#include "engine/input/Deliver.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Where the object's first picture, its own or a descendant's, lies in the drawing order.
SortPath PlaceOf(Object& object) {
    const std::vector<Drawable*> drawables = object.GetAllBelow<Drawable>();
    if (!drawables.empty()) return drawables.front()->PlaceIn(DrawScope::Of(drawables.front()->object()));
    SortPath place = DrawScope::Of(object).groups;
    // Without a picture, the object's z places it within its groups, a lower z being nearer. The
    // added key also keeps the path from being empty, as `HitsAt` reads its first key.
    place.push_back({.nearness = -object.position().z});
    return place;
}

/// Back to front.
std::multimap<SortPath, BoxCollider*> CollidersAt(Vec2 worldPoint) {
    std::multimap<SortPath, BoxCollider*> found;
    for (BoxCollider* collider : World::Get().FindAll<BoxCollider>()) {
        if (collider->Contains(worldPoint)) found.emplace(PlaceOf(collider->object()), collider);
    }
    return found;
}

Ref<Object> TapTarget(Vec2 screenPosition) {
    const std::vector<Hit> hits = Physics::HitsAt(Camera::MainToScreen().Inverse() * screenPosition);
    if (hits.empty()) return nullptr;
    const bool shielded = std::ranges::any_of(Raycaster::CastAll(screenPosition), [&](const Hit& hit) {
        // A `ColliderRaycaster` puts colliders into this list as well, so objects with a collider
        // do not count as a shield. Others must rank strictly in front of the foremost collider.
        return !hit.object->Get<BoxCollider>() && hit.InFrontOf(hits.front());
    });
    return shielded ? nullptr : hits.front().object;
}

}  // namespace

ENGINE_COMPONENT(ColliderRaycaster, "ColliderRaycaster");

std::vector<Hit> Physics::HitsAt(Vec2 worldPoint) {
    std::vector<Hit> hits;
    for (const auto& [place, collider] : CollidersAt(worldPoint)) {
        // Only the outermost key fills the ranking fields, so colliders that differ deeper in
        // their paths would tie. The running `depth` keeps them apart: three hits get 0, 1, 2 from
        // the back and are returned as 2, 1, 0.
        const SortKey& outermost = place.front();
        hits.push_back({.object = collider->object(),
                        .overlay = outermost.overlay,
                        .sortingLayer = static_cast<int>(outermost.layer),
                        .sortingOrder = outermost.order,
                        .distance = -outermost.nearness,
                        .depth = static_cast<int>(hits.size()),
                        .worldPosition = Vec3(worldPoint, collider->object().position().z)});
    }
    std::ranges::reverse(hits);
    return hits;
}

BoxCollider* Physics::ColliderAt(Vec2 worldPoint) {
    const auto found = CollidersAt(worldPoint);
    return found.empty() ? nullptr : found.rbegin()->second;
}

void Physics::DeliverTaps() {
    const Input& input = Input::Get();
    // A new press also ends the old one, so a release and press between two calls still gives the
    // first object its up before the next down.
    if (input.pointerWentDown() || !input.pointerHeld()) {
        Deliver(std::exchange(pressed, nullptr), &ColliderTapHandler::OnColliderUp);
    }
    if (!input.pointerWentDown()) return;
    pressed = TapTarget(input.pointerPosition());
    Deliver(pressed, &ColliderTapHandler::OnColliderDown);
}

void Physics::DeliverContacts() {
    std::vector<Contact> now;  // each names first the collider whose object is told
    for (const auto& own : colliders) {
        // Each pair is visited from both sides, so both objects are told when both have a handler.
        // A collider without one is skipped here but still counts as `other`.
        if (!own || !own->object().Get<TriggerHandler>()) continue;
        for (const auto& other : colliders) {
            if (!other || &other->object() == &own->object()) continue;
            if ((own->isTrigger || other->isTrigger) && own->Overlaps(*other)) now.emplace_back(own, other);
        }
    }

    const auto tell = [](const std::vector<Contact>& these, const std::vector<Contact>& except, auto call) {
        for (const Contact& contact : these) {
            // Looked at again for each contact, because an earlier handler may have destroyed
            // either collider. A contact found in both lists has not changed and is not told.
            if (!contact.first || !contact.second || std::ranges::count(except, contact) > 0) continue;
            Deliver(contact.first->object(), call, *contact.second);
        }
    };
    // The new contacts are stored before any handler runs, and the calls walk local lists, so
    // handlers can enable or disable colliders meanwhile. If the overlap moves from A to B, the
    // exit from A is told before the entry into B.
    const std::vector<Contact> before = std::exchange(contacts, now);
    tell(before, now, &TriggerHandler::OnTriggerExit);
    tell(now, before, &TriggerHandler::OnTriggerEnter);
}

void ColliderRaycaster::Check() const {
    object().Require<Camera>();
}

void ColliderRaycaster::Raycast(Vec2 screenPosition, std::vector<Hit>& hits) {
    // Uses the camera on this object, whereas `TapTarget` goes through the main one.
    const std::vector<Hit> found = Physics::HitsAt(object().Require<Camera>().ScreenToWorld(screenPosition));
    hits.insert(hits.end(), found.begin(), found.end());
}

}  // namespace engine
