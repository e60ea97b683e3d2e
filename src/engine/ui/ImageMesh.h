// The triangles that a UI image is made of.
#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Clockwise from the top left: top left, top right, bottom right, bottom left.
using CornerRadii = std::array<float, 4>;

struct ImageMesh {
    struct Point {
        Vec2 position;
        Vec2 share;  // of the picture, from its bottom left
        float alpha = 1;
    };

    static ImageMesh Plain(const Rect& rect);
    /// The edge fades out over `softness`, which should be about a pixel.
    static ImageMesh Rounded(const Rect& rect, CornerRadii radii, float softness);

    /// Keeps what lies on the side of the line through `point` that `normal` points to.
    void Cut(Vec2 point, Vec2 normal);
    /// Keeps the sector around `center` that begins in the direction `start` and spans `turns` (0 to 1).
    void CutSector(Vec2 center, Vec2 start, float turns, bool clockwise);

    std::vector<Point> points;  // three to a triangle
};

}  // namespace engine
