// Point tests, trigger contacts and direct taps among the running colliders. Nothing is simulated.
#pragma once

#include <vector>

#include "engine/base/Service.h"
#include "engine/input/Raycaster.h"
#include "engine/physics/BoxCollider.h"

namespace engine {

class Physics : public Service<Physics> {
public:
    /// The colliders that contain the point, frontmost first by how their objects are drawn.
    static std::vector<Hit> HitsAt(Vec2 worldPoint);
    /// The frontmost of them, or null.
    static BoxCollider* ColliderAt(Vec2 worldPoint);

    /// Called by the engine: once a frame after the event system, and after each physics step.
    void DeliverTaps();
    void DeliverContacts();

private:
    friend class BoxCollider;
    using Contact = std::pair<Ref<BoxCollider>, Ref<BoxCollider>>;

    std::vector<Ref<BoxCollider>> colliders;  // the running ones
    std::vector<Contact> contacts;
    Ref<Object> pressed;
};

/// Lets the event system hit colliders. It sits on the camera through which they are seen.
class ColliderRaycaster : public Raycaster {
public:
    void Raycast(Vec2 screenPosition, std::vector<Hit>& hits) override;

private:
    void Check() const override;
};

}  // namespace engine
