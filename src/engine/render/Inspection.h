// Interfaces through which components tell the driver what they offer to a player.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace engine {

/// A hint hand or marker.
class Pointing {
public:
    /// The indicated point in world space; none while the hint is hidden.
    virtual std::optional<Vec2> PointedAt() const = 0;
    /// True while the hint shows a finger on the glass: it comes down where it turns true, drags along the points
    /// shown meanwhile and lifts where it turns false. A hint that is never pressed asks for a tap where it shows.
    virtual bool Pressing() const { return false; }

protected:
    ~Pointing() = default;
};

/// Something that takes touches, such as a collider.
class Touchable {
public:
    /// In the object's own space.
    virtual Rect TouchArea() const = 0;

protected:
    ~Touchable() = default;
};

/// A label.
class Readable {
public:
    virtual std::string ShownText() const = 0;

protected:
    ~Readable() = default;
};

}  // namespace engine
