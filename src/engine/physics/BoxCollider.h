// A box in its object's own space that can be touched, tested against points and overlapped by triggers.
#pragma once

#include <optional>

#include "engine/render/Inspection.h"
#include "engine/scene/Object.h"

namespace engine {

class BoxCollider : public Component, public Touchable {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Rect TouchArea() const override;
    /// The upright rectangle around it in the world.
    Rect bounds() const { return object().ToWorld().Bounds(TouchArea()); }
    /// These are false for a collider that is not running or is scaled to nothing.
    bool Contains(Vec2 worldPoint) const;
    bool Overlaps(const BoxCollider& other) const;

    /// Unset, the box is that of the object's sprite, else the object's rectangle, else one unit square.
    std::optional<Vec2> size;
    Vec2 offset{0};
    bool isTrigger = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Hears when its object's collider begins or ceases to overlap another, of which at least one is a trigger.
struct TriggerHandler {
    virtual ~TriggerHandler() = default;
    virtual void OnTriggerEnter(BoxCollider& other) = 0;
    /// Not called for a collider that was destroyed.
    virtual void OnTriggerExit(BoxCollider& /*other*/) {}
};

/// Hears the primary pointer on its own object's collider, without a raycaster. Interface in front shields it.
struct ColliderTapHandler {
    virtual ~ColliderTapHandler() = default;
    virtual void OnColliderDown() {}
    /// Follows every down, wherever the pointer is by then.
    virtual void OnColliderUp() {}
};

}  // namespace engine
