/*
 * Computes the pixels per canvas unit from the screen size and the reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_COMPONENT(CanvasScaler, "CanvasScaler");

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Add("mode", &CanvasScaler::mode);
    fields.Add("referenceResolution", &CanvasScaler::referenceResolution);
    fields.Add("match", &CanvasScaler::match);
}

float CanvasScaler::PixelsPerUnit(Vec2 screenSize) const {
    if (mode == Mode::ConstantPixelSize) return 1;
    const float byWidth = screenSize.x / std::max(referenceResolution.x, 1.f);
    const float byHeight = screenSize.y / std::max(referenceResolution.y, 1.f);
    if (mode == Mode::Expand) return std::min(byWidth, byHeight);
    const float weight = std::clamp(match, 0.f, 1.f);
    // A side with weight 0 contributes a factor of 1. For 1440 by 1080 against 1920 by 1080, a
    // match of 0.5 gives the root of 0.75, about 0.87.
    return std::pow(byWidth, 1 - weight) * std::pow(byHeight, weight);
}

}  // namespace engine
