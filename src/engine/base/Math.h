// Vectors, colours, rectangles and plane transforms.
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// Channels from 0 to 1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle from its bottom left to its top right corner.
struct Rect {
    Vec2 min{0}, max{0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) / 2.f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// Maps one plane to another: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator*(Vec2 p) const { return origin + x * p.x + y * p.y; }
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
    }
    /// False when the plane is squashed flat; `Inverse` then maps everything to the origin.
    bool invertible() const { return x.x * y.y - x.y * y.x != 0; }
    Affine Inverse() const;
    /// The upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
};

}  // namespace engine
