/*
 * Builds, inverts and applies plane transforms held as two axis vectors and an origin.
 */
#include "engine/base/Math.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    // Sine and cosine are skipped, so an unturned transform keeps exact zeros off its diagonal.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Affine Affine::Inverse() const {
    if (!invertible()) return {Vec2(0), Vec2(0), Vec2(0)};
    const float determinant = x.x * y.y - x.y * y.x;
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
    // The origin is still zero here, so the product applies only the inverted axes. With scale 2
    // and origin (4, 0) it becomes (-2, 0).
    inverse.origin = -(inverse * origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 half = rect.size() / 2.f;
    // Absolute values add up the farthest any corner gets from the centre, whichever way the axes
    // point.
    const Vec2 reach = glm::abs(x * half.x) + glm::abs(y * half.y);
    const Vec2 center = *this * rect.center();
    return {center - reach, center + reach};
}

}  // namespace engine
