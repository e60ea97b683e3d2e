#include "engine/render/Rasterizer.h"

#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <thread>

namespace engine {
namespace {

constexpr uint32_t kAlternate = 0x00FF00FF;  // two channels are worked on at once
constexpr int kFull = 256;                   // a weight of one
constexpr int kMostThreads = 6;
constexpr double kFixedOne = 65536;

using Point = glm::dvec2;

uint32_t Scaled(uint32_t pixel, uint32_t weight) {
    return ((pixel & kAlternate) * weight >> 8 & kAlternate) | ((pixel >> 8 & kAlternate) * weight & ~kAlternate);
}

uint32_t Mixed(uint32_t a, uint32_t b, uint32_t weight) {
    const uint32_t even = (a & kAlternate) * (kFull - weight) + (b & kAlternate) * weight;
    const uint32_t odd = (a >> 8 & kAlternate) * (kFull - weight) + (b >> 8 & kAlternate) * weight;
    return (even >> 8 & kAlternate) | (odd & ~kAlternate);
}

uint32_t Tinted(uint32_t pixel, glm::vec4 tint) {
    const auto channel = [&](int shift, float factor) {
        return static_cast<uint32_t>((pixel >> shift & 255) * factor + 0.5f) << shift;
    };
    return channel(24, tint.a) | channel(16, tint.r) | channel(8, tint.g) | channel(0, tint.b);
}

glm::vec4 Premultiplied(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

/// `u` and `v` are texels in 16.16 fixed point.
uint32_t Sample(const Bitmap& bitmap, int64_t u, int64_t v) {
    const auto inside = [](int64_t texel, int count) { return std::clamp<int64_t>(texel, 0, count - 1); };
    const int64_t left = inside(u >> 16, bitmap.width), right = inside((u >> 16) + 1, bitmap.width);
    const uint32_t* upper = bitmap.pixels.data() + inside(v >> 16, bitmap.height) * bitmap.width;
    const uint32_t* lower = bitmap.pixels.data() + inside((v >> 16) + 1, bitmap.height) * bitmap.width;
    // Flat drawings are mostly areas of one colour.
    if (upper[left] == upper[right] && upper[left] == lower[left] && upper[left] == lower[right]) return upper[left];
    const uint32_t across = u >> 8 & 255;
    return Mixed(Mixed(upper[left], upper[right], across), Mixed(lower[left], lower[right], across), v >> 8 & 255);
}

/// A value that changes linearly over the screen.
struct Ramp {
    double perX, perY, base;

    double At(double x, double y) const { return perX * x + perY * y + base; }
};

/// The signed distance from the line through two points; exchanging them negates it exactly, so no pixel on an edge
/// shared by two triangles is drawn twice or missed.
Ramp DistanceFrom(Point a, Point b) {
    if (std::pair(b.x, b.y) < std::pair(a.x, a.y)) {
        const Ramp other = DistanceFrom(b, a);
        return {-other.perX, -other.perY, -other.base};
    }
    const double length = glm::distance(a, b);
    return {(a.y - b.y) / length, (b.x - a.x) / length, (a.x * b.y - a.y * b.x) / length};
}

struct Triangle {
    const Bitmap* bitmap;
    Rect bounds;                // whole pixels, clipped
    std::array<Ramp, 3> edges;  // positive inside
    std::array<bool, 3> soft;
    Ramp u, v;
    std::array<Ramp, 4> tint;
    bool evenTint;

    glm::vec4 TintAt(double x, double y) const {
        const glm::vec4 value(tint[0].At(x, y), tint[1].At(x, y), tint[2].At(x, y), tint[3].At(x, y));
        const float alpha = std::clamp(value.a, 0.f, 1.f);
        return {glm::clamp(Vec3(value), 0.f, alpha), alpha};
    }
    void DrawRow(uint32_t* row, double y) const;
};

void Triangle::DrawRow(uint32_t* row, double y) const {
    double from = bounds.min.x, to = bounds.max.x;
    for (int i = 0; i < 3; ++i) {
        const Ramp& edge = edges[i];
        const double atZero = edge.perY * y + edge.base + (soft[i] ? 0.5 : 0);
        if (edge.perX > 0) from = std::max(from, std::ceil(-atZero / edge.perX - 0.5));
        if (edge.perX < 0) to = std::min(to, std::ceil(-atZero / edge.perX - 0.5));
        if (edge.perX == 0 && (atZero < 0 || (atZero == 0 && edge.perY < 0))) return;
    }
    if (from >= to) return;

    const auto fixed = [](double texels) { return std::llround(std::clamp(texels, -1e6, 1e6) * kFixedOne); };
    int64_t atU = fixed(u.At(from + 0.5, y)), atV = fixed(v.At(from + 0.5, y));
    const int64_t stepU = fixed(u.perX), stepV = fixed(v.perX);
    const glm::vec4 rowTint = TintAt(from + 0.5, y);
    const bool untinted = evenTint && rowTint == glm::vec4(1), anySoft = soft[0] || soft[1] || soft[2];
    for (int x = from, end = to; x < end; ++x, atU += stepU, atV += stepV) {
        uint32_t pixel = bitmap ? Sample(*bitmap, atU, atV) : 0xFFFFFFFF;
        if (pixel == 0) continue;
        if (!untinted) pixel = Tinted(pixel, evenTint ? rowTint : TintAt(x + 0.5, y));
        for (int i = 0; anySoft && i < 3; ++i) {
            const double coverage = edges[i].At(x + 0.5, y) + 0.5;
            if (soft[i] && coverage < 1) pixel = Scaled(pixel, std::max(coverage, 0.0) * kFull);
        }
        const uint32_t alpha = pixel >> 24;
        row[x] = alpha == 255 ? pixel : pixel + Scaled(row[x], kFull - alpha);
    }
}

void Prepare(const DrawList::Batch& batch, std::vector<Triangle>& triangles) {
    const Bitmap* bitmap = batch.SuitableBitmap();
    const Vec2 texels = bitmap ? Vec2(bitmap->width, bitmap->height) : Vec2(0);
    const auto corner = [&](size_t first, int i) -> const Vertex& {
        return batch.vertices[batch.indices[first + i % 3]];
    };
    const auto side = [&](size_t first, int i) {
        const Vec2 a = corner(first, i).position, b = corner(first, i + 1).position;
        return std::min(std::array{a.x, a.y, b.x, b.y}, std::array{b.x, b.y, a.x, a.y});
    };
    std::map<std::array<float, 4>, int> sideUses;
    for (size_t first = 0; first < batch.indices.size(); first += 3) {
        for (int i = 0; i < 3; ++i) ++sideUses[side(first, i)];
    }

    for (size_t first = 0; first < batch.indices.size(); first += 3) {
        const Vertex &a = corner(first, 0), &b = corner(first, 1), &c = corner(first, 2);
        const Point ab = Point(b.position) - Point(a.position), ac = Point(c.position) - Point(a.position);
        const double area = ab.x * ac.y - ab.y * ac.x;
        if (std::abs(area) < 1e-6) continue;
        const auto ramp = [&](double atA, double atB, double atC) {
            const double perX = ((atB - atA) * ac.y - (atC - atA) * ab.y) / area;
            const double perY = ((atC - atA) * ab.x - (atB - atA) * ac.x) / area;
            return Ramp{perX, perY, atA - perX * a.position.x - perY * a.position.y};
        };

        Triangle triangle{bitmap};
        const Vec2 low = glm::min(a.position, glm::min(b.position, c.position));
        const Vec2 high = glm::max(a.position, glm::max(b.position, c.position));
        triangle.bounds = {glm::clamp(glm::floor(low), batch.clip.min, batch.clip.max),
                           glm::clamp(glm::ceil(high), batch.clip.min, batch.clip.max)};
        for (int i = 0; i < 3; ++i) {
            const Point from = corner(first, i).position, to = corner(first, i + 1).position;
            triangle.edges[i] = area > 0 ? DistanceFrom(from, to) : DistanceFrom(to, from);
            // Upright edges stay hard, so that pictures laid side by side show no seam.
            triangle.soft[i] = from.x != to.x && from.y != to.y && sideUses[side(first, i)] == 1;
        }
        const Vec2 texelA = a.uv * texels - 0.5f, texelB = b.uv * texels - 0.5f, texelC = c.uv * texels - 0.5f;
        triangle.u = ramp(texelA.x, texelB.x, texelC.x);
        triangle.v = ramp(texelA.y, texelB.y, texelC.y);
        for (int i = 0; i < 4; ++i) {
            triangle.tint[i] = ramp(Premultiplied(a.color)[i], Premultiplied(b.color)[i], Premultiplied(c.color)[i]);
        }
        triangle.evenTint = a.color == b.color && a.color == c.color;
        triangles.push_back(triangle);
    }
}

}  // namespace

Bitmap Rasterize(const DrawList& list) {
    std::vector<Triangle> triangles;
    for (const DrawList::Batch& batch : list.batches) Prepare(batch, triangles);

    const glm::vec4 background = glm::clamp(Premultiplied(list.background.WithAlpha(1)), 0.f, 1.f);
    Bitmap frame{list.width, list.height, std::vector(list.width * list.height, Tinted(0xFFFFFFFF, background))};
    const int bands = std::clamp<int>(std::thread::hardware_concurrency(), 1, kMostThreads);
    std::vector<std::jthread> workers;
    for (int band = 0; band < bands; ++band) {
        workers.emplace_back([&, top = frame.height * band / bands, bottom = frame.height * (band + 1) / bands] {
            for (const Triangle& triangle : triangles) {
                const int end = std::min<int>(bottom, triangle.bounds.max.y);
                for (int y = std::max<int>(top, triangle.bounds.min.y); y < end; ++y) {
                    triangle.DrawRow(&frame.pixels[y * frame.width], y + 0.5);
                }
            }
        });
    }
    workers.clear();
    return frame;
}

}  // namespace engine
