// Decides how many screen pixels a unit of its canvas covers.
#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// A canvas without one behaves as with these defaults: it is 1080 units high.
class CanvasScaler : public Component {
public:
    /// `Expand`: the canvas holds the whole reference whatever the screen's shape, and is longer one way.
    enum class Mode { ScaleWithScreen, ConstantPixelSize, Expand };
    static constexpr float kStandardHeight = 1080;

    static void Describe(Fields<CanvasScaler>& fields);
    float PixelsPerUnit(Vec2 screenSize) const;

    Mode mode = Mode::ScaleWithScreen;
    /// A side that `match` gives no weight may be 0.
    Vec2 referenceResolution{1920, kStandardHeight};
    float match = 1;  // 0: the canvas has the reference's width; 1: its height (not for `Expand`)
};

}  // namespace engine
