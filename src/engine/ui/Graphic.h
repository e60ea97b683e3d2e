// The base of everything that draws in a rectangle of the interface and can be touched on it.
#pragma once

#include "engine/render/Drawable.h"

namespace engine {

class Graphic : public Drawable {
public:
    static void Describe(Fields<Graphic>& fields);

    std::optional<Rect> LocalBounds() const override { return object().rect(); }
    bool SortsWithCanvas() const override { return true; }

    Color color;
    bool raycastTarget = true;  // even when it is fully transparent

protected:
    /// `color` with the tint of a button on the same object; transparent while its canvas is disabled.
    Color ShownColor() const;
};

}  // namespace engine
