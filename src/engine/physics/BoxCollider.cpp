/*
 * Tests boxes that may be turned and scaled by bringing the point or the other box into a box's
 * own space, where it is upright. Enabling and disabling keep the list in `Physics` that its
 * contact search walks.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

Rect Around(Vec2 center, Vec2 size) {
    return {center - size / 2.f, center + size / 2.f};
}

Rect NaturalBox(const Object& object) {
    const auto* sprite = object.Get<Sprite>();
    if (const auto drawn = sprite ? sprite->LocalBounds() : std::nullopt) return *drawn;
    return object.size() == Vec2(0) ? Around(Vec2(0), Vec2(1)) : object.rect();
}

/// False when one of `box`'s own two axes separates it from `other`.
bool MeetsOnOwnAxes(const BoxCollider& box, const BoxCollider& other) {
    const Affine toWorld = box.object().ToWorld();
    if (!box.running() || !toWorld.invertible()) return false;
    // The other box becomes the upright rectangle around it in this box's space, so only this
    // box's two axes are tested.
    return box.TouchArea().Overlaps((toWorld.Inverse() * other.object().ToWorld()).Bounds(other.TouchArea()));
}

}  // namespace

ENGINE_COMPONENT(BoxCollider, "BoxCollider");

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Add("size", &BoxCollider::size);
    fields.Add("offset", &BoxCollider::offset);
    fields.Add("isTrigger", &BoxCollider::isTrigger);
}

Rect BoxCollider::TouchArea() const {
    if (size) return Around(offset, *size);
    const Rect natural = NaturalBox(object());
    return {natural.min + offset, natural.max + offset};
}

bool BoxCollider::Contains(Vec2 worldPoint) const {
    const Affine toWorld = object().ToWorld();
    return running() && toWorld.invertible() && TouchArea().Contains(toWorld.Inverse() * worldPoint);
}

bool BoxCollider::Overlaps(const BoxCollider& other) const {
    // Both directions are needed. A unit square turned by 45 degrees has an upright rectangle
    // about 1.41 wide, whose corners lie outside the square, so one test alone could report a
    // touch there.
    return MeetsOnOwnAxes(*this, other) && MeetsOnOwnAxes(other, *this);
}

void BoxCollider::OnEnable() {
    Physics::Get().colliders.emplace_back(this);
}

void BoxCollider::OnDisable() {
    // Entries whose collider is gone are swept out in the same pass.
    std::erase_if(Physics::Get().colliders, [this](const auto& entry) { return !entry || entry.get() == this; });
}

}  // namespace engine
