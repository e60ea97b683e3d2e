// The base of components that tell the event system what lies under a point of the screen.
#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// Something under a pointer. Hits are ordered by the fields from `overlay` to `depth`, in turn.
struct Hit {
    Ref<Object> object;
    bool overlay = false;  // drawn over everything that a camera shows
    int sortingLayer = 0;  // higher is in front
    int sortingOrder = 0;  // higher is in front
    float distance = 0;    // along the camera's view; lower is in front
    int depth = 0;         // place in the drawing order among equals; higher is in front
    Vec3 worldPosition{0};

    bool InFrontOf(const Hit& other) const;
};

class Raycaster : public Component {
public:
    /// Appends everything under the point, in any order. Asked only while the component is running.
    virtual void Raycast(Vec2 screenPosition, std::vector<Hit>& hits) = 0;

    /// What all running raycasters find, the frontmost first.
    static std::vector<Hit> CastAll(Vec2 screenPosition);
};

}  // namespace engine
