/*
 * Builds the triangles of an image and trims them. Plain and Rounded make a triangle list whose
 * points carry a position, a share of the picture and an alpha; Cut clips each triangle at a line
 * and blends all three values at the new points. CutSector is composed of such cuts.
 */
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <numbers>

namespace engine {
namespace {

using Point = ImageMesh::Point;

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr int kStepsPerCorner = 10;

void AddPolygon(std::vector<Point>& points, const std::vector<Point>& convex) {
    // A fan, right only for convex outlines: four points give 0-1-2 and 0-2-3. Fewer than three
    // add nothing, which is how Cut drops a triangle that lies wholly outside.
    for (size_t i = 2; i < convex.size(); ++i) points.insert(points.end(), {convex[0], convex[i - 1], convex[i]});
}

// Positive turns go anticlockwise with y up: (1, 0) turned by 0.25 is (0, 1).
Vec2 Turned(Vec2 v, float turns) {
    const float cosine = std::cos(turns * kFullTurn);
    const float sine = std::sin(turns * kFullTurn);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

}  // namespace

ImageMesh ImageMesh::Plain(const Rect& rect) {
    ImageMesh mesh;
    AddPolygon(mesh.points, {{rect.min, {0, 0}},
                             {{rect.max.x, rect.min.y}, {1, 0}},
                             {rect.max, {1, 1}},
                             {{rect.min.x, rect.max.y}, {0, 1}}});
    return mesh;
}

ImageMesh ImageMesh::Rounded(const Rect& rect, CornerRadii radii, float softness) {
    const Vec2 half = rect.size() / 2.f;
    if (half.x <= 0 || half.y <= 0) return {};
    const auto at = [&](Vec2 position, float alpha) {
        // The outer ring reaches past the rectangle, so its share is clamped to stay within the
        // picture.
        return Point{position, glm::clamp((position - rect.min) / rect.size(), 0.f, 1.f), alpha};
    };
    const Vec2 sides[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    std::vector<Point> solid, clear;
    for (int corner = 0; corner < 4; ++corner) {
        // Larger radii would make the arcs overlap: in a 100x40 rectangle a radius of 50 becomes
        // 20.
        const float radius = std::clamp(radii[corner], 0.f, std::min(half.x, half.y));
        const Vec2 center = rect.center() + sides[corner] * (half - radius);
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            // Corner 0 sweeps from left to up, corner 1 from up to right, and so on, so the points
            // form one clockwise ring.
            const Vec2 outwards = Turned({-1, 0}, -(corner + static_cast<float>(step) / kStepsPerCorner) / 4);
            solid.push_back(at(center + outwards * std::max(radius - softness / 2, 0.f), 1));
            clear.push_back(at(center + outwards * (radius + softness / 2), 0));
        }
    }
    ImageMesh mesh;
    for (size_t i = 0; i < solid.size(); ++i) {
        // The last point joins the first to close the ring. Each step adds a wedge of the solid
        // middle and a band that fades from alpha 1 to 0.
        const size_t next = (i + 1) % solid.size();
        AddPolygon(mesh.points, {at(rect.center(), 1), solid[i], solid[next]});
        AddPolygon(mesh.points, {solid[i], clear[i], clear[next], solid[next]});
    }
    return mesh;
}

void ImageMesh::Cut(Vec2 point, Vec2 normal) {
    std::vector<Point> kept;
    for (size_t first = 0; first + 2 < points.size(); first += 3) {
        std::vector<Point> polygon;
        for (size_t i = 0; i < 3; ++i) {
            const Point& from = points[first + i];
            const Point& to = points[first + (i + 1) % 3];
            const float fromSide = glm::dot(from.position - point, normal);
            const float toSide = glm::dot(to.position - point, normal);
            if (fromSide > 0) polygon.push_back(from);
            // Past this line exactly one end is inside, so the divisor below cannot be zero.
            // Distances of 3 and -1 give t = 0.75.
            if ((fromSide > 0) == (toSide > 0)) continue;
            const float t = fromSide / (fromSide - toSide);
            polygon.push_back({glm::mix(from.position, to.position, t), glm::mix(from.share, to.share, t),
                               glm::mix(from.alpha, to.alpha, t)});
        }
        AddPolygon(kept, polygon);
    }
    points = std::move(kept);
}

void ImageMesh::CutSector(Vec2 center, Vec2 start, float turns, bool clockwise) {
    // Only a sector of up to half a turn lies between two lines.
    if (turns > 0.5f) {
        // Copied before this mesh is cut. For 0.75 turns the copy keeps the quarter after the half
        // turn, this mesh keeps the first half, and the two are joined.
        ImageMesh rest = *this;
        rest.CutSector(center, -start, turns - 0.5f, clockwise);
        CutSector(center, start, 0.5f, clockwise);
        points.insert(points.end(), rest.points.begin(), rest.points.end());
        return;
    }
    const float sense = clockwise ? -1.f : 1.f;
    // Each normal points into the sector. Clockwise from the top by 0.25, the first is (1, 0) and
    // the second (0, 1), which leaves the upper right quarter. At half a turn both lines coincide,
    // so one cut is enough.
    Cut(center, Turned(start, sense * 0.25f));
    if (turns < 0.5f) Cut(center, Turned(start, sense * (turns - 0.25f)));
}

}  // namespace engine
