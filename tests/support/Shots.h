// Comparing what two screenshots show.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "engine/render/Texture.h"

/// The share of the pixels of `area` (pixels from the top left, as far as it is on screen) whose colour differs
/// plainly between two shots of one size.
inline double ShareChanged(const engine::Bitmap& one, const engine::Bitmap& other, const engine::Rect& area) {
    const int left = std::max(0, static_cast<int>(area.min.x));
    const int right = std::min(one.width, static_cast<int>(area.max.x));
    const int top = std::max(0, static_cast<int>(area.min.y));
    const int bottom = std::min(one.height, static_cast<int>(area.max.y));
    if (left >= right || top >= bottom) return 0;
    size_t changed = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const uint32_t a = one.pixels[size_t(y) * one.width + x], b = other.pixels[size_t(y) * other.width + x];
            for (int shift = 0; shift < 24; shift += 8) {
                if (std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)) > 40) {
                    ++changed;
                    break;
                }
            }
        }
    }
    return static_cast<double>(changed) / (double(right - left) * (bottom - top));
}

/// The same over the whole screen.
inline double ShareChanged(const engine::Bitmap& one, const engine::Bitmap& other) {
    return ShareChanged(one, other, {{0, 0}, {float(one.width), float(one.height)}});
}
