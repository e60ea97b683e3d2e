// Reading a screenshot: the colour at a point and what a part of the screen shows.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Texture.h"

namespace shot {

/// The colour at a point, as 0xRRGGBB.
inline std::uint32_t Rgb(const engine::Bitmap& shot, engine::Vec2 point) {
    return shot.pixels.at(static_cast<size_t>(point.y) * shot.width + static_cast<size_t>(point.x)) & 0xffffff;
}

/// The pixels of a part of the shot, clipped to it, row by row.
inline std::vector<std::uint32_t> Crop(const engine::Bitmap& shot, engine::Rect rect) {
    std::vector<std::uint32_t> pixels;
    for (int y = std::max(0, int(rect.min.y)); y < std::min(shot.height, int(rect.max.y)); ++y) {
        for (int x = std::max(0, int(rect.min.x)); x < std::min(shot.width, int(rect.max.x)); ++x) {
            pixels.push_back(shot.pixels[size_t(y) * shot.width + x] & 0xffffff);
        }
    }
    return pixels;
}

/// The share of the part's pixels that are not of the given colour.
inline float ShareNot(const engine::Bitmap& shot, engine::Rect rect, std::uint32_t colour) {
    const std::vector<std::uint32_t> pixels = Crop(shot, rect);
    if (pixels.empty()) return 0;
    return float(std::ranges::count_if(pixels, [&](std::uint32_t pixel) { return pixel != colour; })) / pixels.size();
}

/// The pixels of the part that differ from its top left corner's colour: the ink of a label on a plain ground.
inline int Ink(const engine::Bitmap& shot, engine::Rect rect) {
    const std::vector<std::uint32_t> pixels = Crop(shot, rect);
    if (pixels.empty()) return 0;
    return int(std::ranges::count_if(pixels, [&](std::uint32_t pixel) { return pixel != pixels.front(); }));
}

/// How wide the ink of the part spreads, from its leftmost inked column to its rightmost.
inline int InkWidth(const engine::Bitmap& shot, engine::Rect rect) {
    const int left = std::max(0, int(rect.min.x)), right = std::min(shot.width, int(rect.max.x));
    const int top = std::max(0, int(rect.min.y)), bottom = std::min(shot.height, int(rect.max.y));
    if (left >= right || top >= bottom) return 0;
    const std::uint32_t ground = Rgb(shot, {float(left), float(top)});
    int first = right, last = left - 1;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (Rgb(shot, {float(x), float(y)}) == ground) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    return std::max(0, last - first + 1);
}

/// How many bands of inked rows, parted by rows of the part's ground colour, it holds: the lines of a label.
inline int InkLines(const engine::Bitmap& shot, engine::Rect rect) {
    const int left = std::max(0, int(rect.min.x)), right = std::min(shot.width, int(rect.max.x));
    const int top = std::max(0, int(rect.min.y)), bottom = std::min(shot.height, int(rect.max.y));
    if (left >= right || top >= bottom) return 0;
    const std::uint32_t ground = Rgb(shot, {float(left), float(top)});
    int lines = 0;
    bool inLine = false;
    for (int y = top; y < bottom; ++y) {
        bool inked = false;
        for (int x = left; x < right && !inked; ++x) inked = Rgb(shot, {float(x), float(y)}) != ground;
        if (inked && !inLine) ++lines;
        inLine = inked;
    }
    return lines;
}

}  // namespace shot
