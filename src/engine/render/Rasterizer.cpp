#include "engine/render/Rasterizer.h"

#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <functional>
#include <glm/common.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <semaphore>
#include <span>
#include <stdexcept>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

constexpr uint32_t kAlternate = 0x00FF00FF;  // two channels are worked on at once
constexpr int kFull = 256;                   // a weight of one
constexpr int kMostThreads = 8;
/// Part of a frame is drawn on one thread more for each so many pixels.
constexpr size_t kPixelsAThread = size_t{1} << 20;
constexpr double kFixedOne = 65536;
/// Rows are handed out in blocks of this many, so that a thread held up by others' work delays no frame.
constexpr int kRowsPerBlock = 16;
/// How far inside a soft edge the sum that places it is trusted to say "wholly covered".
constexpr double kSafetyPixels = 1;
/// A triangle of one tint this large has its tint looked up rather than worked out for each pixel.
constexpr float kPixelsWorthATintTable = 4096;

std::atomic<bool> layInFours = true;

using Point = glm::dvec2;
/// The columns of a row from the first to the end, which is excluded.
using Span = std::pair<int, int>;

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

int64_t FloorOf(int64_t dividend, int64_t divisor) {
    const int64_t quotient = dividend / divisor;
    return quotient - (dividend % divisor != 0 && (dividend < 0) != (divisor < 0));
}

int64_t CeilingOf(int64_t dividend, int64_t divisor) {
    return -FloorOf(-dividend, divisor);
}

int64_t Clamped(int64_t texel, int count) {
    return std::clamp<int64_t>(texel, 0, count - 1);
}

/// The two rows of texels that a row of pixels at one `v` samples between.
struct TexelRows {
    /// `v` is in texels, in 16.16 fixed point.
    TexelRows(const Bitmap& bitmap, int64_t v)
        : upper(bitmap.pixels.data() + Clamped(v >> 16, bitmap.height) * bitmap.width),
          lower(bitmap.pixels.data() + Clamped((v >> 16) + 1, bitmap.height) * bitmap.width),
          down(v >> 8 & 255),
          width(bitmap.width) {}

    /// `u` is in texels, in 16.16 fixed point.
    [[gnu::always_inline]] uint32_t Sample(int64_t u) const {
        const int64_t left = Clamped(u >> 16, width), right = Clamped((u >> 16) + 1, width);
        // Flat drawings are mostly areas of one colour.
        if (upper[left] == upper[right] && upper[left] == lower[left] && upper[left] == lower[right]) {
            return upper[left];
        }
        const uint32_t across = u >> 8 & 255;
        return Mixed(Mixed(upper[left], upper[right], across), Mixed(lower[left], lower[right], across), down);
    }

    const uint32_t *upper, *lower;
    uint32_t down;
    int width;
};

/// `u` and `v` are texels in 16.16 fixed point.
uint32_t Sample(const Bitmap& bitmap, int64_t u, int64_t v) {
    return TexelRows(bitmap, v).Sample(u);
}

/// Of the `count` steps k from 0, the first and the end of those at which `at + k * step` lies in [low, high).
std::pair<int, int> StepsWithin(int64_t at, int64_t step, int64_t low, int64_t high, int count) {
    int64_t from, to;
    if (step == 0) {
        from = 0;
        to = at >= low && at < high ? count : 0;
    } else if (step > 0) {
        from = CeilingOf(low - at, step);
        to = CeilingOf(high - at, step);
    } else {
        from = FloorOf(at - high, -step) + 1;
        to = FloorOf(at - low, -step) + 1;
    }
    from = std::clamp<int64_t>(from, 0, count);
    return {static_cast<int>(from), static_cast<int>(std::clamp<int64_t>(to, from, count))};
}

#if defined(__SSE2__)
/// The texels that two pixels sample between, each texel and the one to its right: `upper` holds the upper left of the
/// first, of the second, then their upper right; `lower` the same of the row below.
struct TexelPairs {
    __m128i upper, lower;

    /// Each pixel's texel and the one to its right and below must lie within the picture, so that none is clamped.
    [[gnu::always_inline]] TexelPairs(const uint32_t* texels, int width, int64_t u0, int64_t v0, int64_t u1,
                                      int64_t v1) {
        const uint32_t* first = texels + (v0 >> 16) * width + (u0 >> 16);
        const uint32_t* second = texels + (v1 >> 16) * width + (u1 >> 16);
        const auto pair = [](const uint32_t* at) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)); };
        upper = _mm_unpacklo_epi32(pair(first), pair(second));
        lower = _mm_unpacklo_epi32(pair(first + width), pair(second + width));
    }

    /// All ones where the four texels of both pixels are alike, when `Sample` gives the texel itself.
    [[gnu::always_inline]] __m128i Flat() const {
        return _mm_and_si128(_mm_cmpeq_epi32(upper, lower),
                             _mm_cmpeq_epi32(upper, _mm_shuffle_epi32(upper, _MM_SHUFFLE(1, 0, 3, 2))));
    }

    /// `Sample` of both, four channels each in 16-bit lanes, given `u0` and `u1`, `v0` and `v1` as to the constructor.
    [[gnu::always_inline]] __m128i Mixed(int64_t u0, int64_t v0, int64_t u1, int64_t v1) const {
        const __m128i zero = _mm_setzero_si128(), whole = _mm_set1_epi16(kFull);
        const auto each = [](int64_t first, int64_t second) {
            const short a = first >> 8 & 255, b = second >> 8 & 255;
            return _mm_setr_epi16(a, a, a, a, b, b, b, b);
        };
        const __m128i across = each(u0, u1), down = each(v0, v1);
        // As `Mixed`, channel by channel: no sum of two products exceeds 255 * 256.
        const auto mixed = [&](__m128i a, __m128i b, __m128i weight) {
            return _mm_srli_epi16(
                _mm_add_epi16(_mm_mullo_epi16(a, _mm_sub_epi16(whole, weight)), _mm_mullo_epi16(b, weight)), 8);
        };
        const __m128i top = mixed(_mm_unpacklo_epi8(upper, zero), _mm_unpackhi_epi8(upper, zero), across);
        const __m128i bottom = mixed(_mm_unpacklo_epi8(lower, zero), _mm_unpackhi_epi8(lower, zero), across);
        return mixed(top, bottom, down);
    }
};

/// `Tinted` of two pixels in 16-bit lanes, by factors in the order of the channels in memory: blue, green, red, alpha.
[[gnu::always_inline]] inline __m128i TintedPair(__m128i pixels, __m128 factors) {
    const __m128i zero = _mm_setzero_si128();
    const __m128 half = _mm_set1_ps(0.5f);
    const auto one = [&](__m128i channels) {
        return _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(_mm_cvtepi32_ps(channels), factors), half));
    };
    return _mm_packs_epi32(one(_mm_unpacklo_epi16(pixels, zero)), one(_mm_unpackhi_epi16(pixels, zero)));
}

/// Four premultiplied pixels laid over four of the row as `finish` lays one away from soft edges:
/// `pixel + Scaled(under, 256 - alpha)`, the sum in 32 bits.
[[gnu::always_inline]] inline void LaidOver(uint32_t* row, __m128i pixels) {
    const __m128i zero = _mm_setzero_si128(), whole = _mm_set1_epi16(kFull);
    const __m128i alpha = _mm_srli_epi32(pixels, 24);
    const int opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255)));
    if (opaque == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row), pixels);
        return;
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(pixels, zero)) == 0xFFFF) return;
    const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row));
    const auto scaled = [&](__m128i alphas, __m128i under) {
        // Each pixel's alpha in all four of its lanes.
        const __m128i spread = _mm_shufflehi_epi16(_mm_shufflelo_epi16(alphas, 0xA0), 0xA0);
        return _mm_srli_epi16(_mm_mullo_epi16(under, _mm_sub_epi16(whole, spread)), 8);
    };
    const __m128i kept = _mm_packus_epi16(scaled(_mm_unpacklo_epi32(alpha, alpha), _mm_unpacklo_epi8(under, zero)),
                                          scaled(_mm_unpackhi_epi32(alpha, alpha), _mm_unpackhi_epi8(under, zero)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row), _mm_add_epi32(pixels, kept));
}
#endif

/// Lays the bilinear samples of the picture over pixels of a row from `low` to `high`, the first sampled at `u`, `v`
/// (texels in 16.16 fixed point) and each next a step further, tinted by the tint unless it is null: each pixel as
/// `Triangle::DrawRow` gives it away from soft edges. Draws four at a time and only where no texel sampled is clamped
/// to the picture, and returns the pixels drawn, from and to; the caller draws the others.
Span LaySampled(uint32_t* row, int low, int high, int64_t u, int64_t v, int64_t stepU, int64_t stepV,
                const Bitmap& bitmap, const glm::vec4* tint) {
#if defined(__SSE2__)
    if (bitmap.width < 2 || bitmap.height < 2 || high - low < 4) return {low, low};
    constexpr int64_t kOne = 1 << 16;
    const auto [fromU, toU] = StepsWithin(u, stepU, 0, (bitmap.width - 1) * kOne, high - low);
    const auto [fromV, toV] = StepsWithin(v, stepV, 0, (bitmap.height - 1) * kOne, high - low);
    const int skipped = std::max(fromU, fromV), from = low + skipped;
    const int to = from + std::max(0, std::min(toU, toV) - skipped) / 4 * 4;
    u += skipped * stepU;
    v += skipped * stepV;
    const uint32_t* texels = bitmap.pixels.data();
    const int width = bitmap.width;
    const __m128 factors = tint ? _mm_setr_ps(tint->b, tint->g, tint->r, tint->a) : _mm_set1_ps(1);
    for (int x = from; x < to; x += 4, u += 4 * stepU, v += 4 * stepV) {
        const int64_t u1 = u + stepU, u2 = u1 + stepU, u3 = u2 + stepU;
        const int64_t v1 = v + stepV, v2 = v1 + stepV, v3 = v2 + stepV;
        const TexelPairs first(texels, width, u, v, u1, v1), second(texels, width, u2, v2, u3, v3);
        // Flat drawings are mostly areas of one colour, where each pixel is the texel it falls on.
        if (!tint && _mm_movemask_epi8(_mm_and_si128(first.Flat(), second.Flat())) == 0xFFFF) {
            LaidOver(row + x, _mm_unpacklo_epi64(first.upper, second.upper));
            continue;
        }
        __m128i mixedFirst = first.Mixed(u, v, u1, v1), mixedSecond = second.Mixed(u2, v2, u3, v3);
        if (tint) {
            mixedFirst = TintedPair(mixedFirst, factors);
            mixedSecond = TintedPair(mixedSecond, factors);
        }
        LaidOver(row + x, _mm_packus_epi16(mixedFirst, mixedSecond));
    }
    return {from, to};
#else
    (void)row, (void)high, (void)u, (void)v, (void)stepU, (void)stepV, (void)bitmap, (void)tint;
    return {low, low};
#endif
}

/// Threads kept for drawing, so that a frame starts and ends no threads of its own: each waits for its turn to help.
class DrawingThreads {
public:
    /// Never destroyed: the helpers wait until the process ends, also in a copy of it that has none.
    static DrawingThreads& Get() {
        static DrawingThreads& threads = *new DrawingThreads;
        return threads;
    }

    /// Runs the work here and on as many kept threads as asked, at once, and returns when every one has finished it.
    void Run(int helpers, const std::function<void()>& work) {
        const std::lock_guard lock(running);
        while (static_cast<int>(threads.size()) < helpers) {
            auto& helper = *threads.emplace_back(std::make_unique<Helper>());
            helper.thread = std::jthread([this, &helper] { Help(helper); });
        }
        job = &work;
        unfinished = helpers;
        for (int helper = 0; helper < helpers; ++helper) threads[helper]->turn.release();
        work();
        for (int left; (left = unfinished.load()) != 0;) unfinished.wait(left);
        job = nullptr;
    }

private:
    struct Helper {
        std::binary_semaphore turn{0};
        std::jthread thread;
    };

    DrawingThreads() = default;

    [[noreturn]] void Help(Helper& helper) {
        while (true) {
            helper.turn.acquire();
            (*job)();
            if (unfinished.fetch_sub(1) == 1) unfinished.notify_one();
        }
    }

    std::mutex running;  // one frame at a time
    std::vector<std::unique_ptr<Helper>> threads;
    const std::function<void()>* job = nullptr;
    std::atomic<int> unfinished = 0;
};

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

/// `Tinted` by one tint, looked up channel by channel: the same sums, done once for each value of a channel.
class TintTable {
public:
    explicit TintTable(glm::vec4 tint) {
        const std::array factors{tint.a, tint.r, tint.g, tint.b};
        for (int channel = 0; channel < 4; ++channel) {
            for (uint32_t value = 0; value < 256; ++value) {
                products[channel][value] = static_cast<uint32_t>(value * factors[channel] + 0.5f) << (24 - 8 * channel);
            }
        }
    }

    [[gnu::always_inline]] uint32_t operator()(uint32_t pixel) const {
        return products[0][pixel >> 24] | products[1][pixel >> 16 & 255] | products[2][pixel >> 8 & 255] |
               products[3][pixel & 255];
    }

private:
    std::array<std::array<uint32_t, 256>, 4> products;  // alpha, red, green, blue
};

struct Triangle {
    const Bitmap* bitmap;
    Rect bounds;                // whole pixels, clipped
    std::array<Ramp, 3> edges;  // positive inside
    std::array<bool, 3> soft;
    Ramp u, v;
    std::array<Ramp, 4> tint;
    bool evenTint;
    std::shared_ptr<const TintTable> tintTable;     // for a large triangle of one tint other than white
    const std::vector<std::pair<int, int>>* inked;  // the bitmap's, with it

    glm::vec4 TintAt(double x, double y) const {
        const glm::vec4 value(tint[0].At(x, y), tint[1].At(x, y), tint[2].At(x, y), tint[3].At(x, y));
        const float alpha = std::clamp(value.a, 0.f, 1.f);
        return {glm::clamp(Vec3(value), 0.f, alpha), alpha};
    }
    /// Draws the triangle's part of a row, within the columns given, sorted and apart; each pixel there comes out as it
    /// would were the whole row drawn.
    void DrawRow(uint32_t* row, double y, std::span<const Span> columns) const;
    /// Asks for the texels that a row of a turned picture will sample to be brought near, ahead of drawing it: they lie
    /// along a slant that the processor cannot foresee.
    void Prefetch(double y) const;
    /// The pixels of a row that the triangle may change: those it covers, less those that can only sample transparent
    /// texels.
    Span Reach(double y) const;
    /// The pixels of a row, from and to, that the triangle covers; false when none.
    bool Covers(double y, double& from, double& to) const;
    /// Of the pixels from `first` to `end` of a row that samples the texel rows whose inked columns are given, the
    /// first and the end of those that may sample anything but transparent texels.
    std::pair<int, int> InkedPixels(int first, int end, int64_t atU, int64_t stepU, std::pair<int, int> upper,
                                    std::pair<int, int> lower) const;
};

bool Triangle::Covers(double y, double& from, double& to) const {
    from = bounds.min.x;
    to = bounds.max.x;
    for (int i = 0; i < 3; ++i) {
        const Ramp& edge = edges[i];
        const double atZero = edge.perY * y + edge.base + (soft[i] ? 0.5 : 0);
        if (edge.perX > 0) from = std::max(from, std::ceil(-atZero / edge.perX - 0.5));
        if (edge.perX < 0) to = std::min(to, std::ceil(-atZero / edge.perX - 0.5));
        if (edge.perX == 0 && (atZero < 0 || (atZero == 0 && edge.perY < 0))) return false;
    }
    return from < to;
}

void Triangle::Prefetch(double y) const {
    double from, to;
    if (!bitmap || v.perX == 0 || !Covers(y, from, to)) return;
    const double atU = u.At(from + 0.5, y), atV = v.At(from + 0.5, y);
    // One texel in each cache line along the way, in both rows sampled.
    constexpr double kTexelsALine = 16;
    const double stride =
        std::max(1.0, std::min(kTexelsALine / std::max(std::abs(u.perX), 1e-6), 1 / std::max(std::abs(v.perX), 1e-6)));
    const int count = to - from;
    for (double step = 0; step < count; step += stride) {
        const double column = std::clamp(std::floor(atU + step * u.perX), 0.0, bitmap->width - 1.0);
        const double row = std::clamp(std::floor(atV + step * v.perX), 0.0, bitmap->height - 1.0);
        const uint32_t* texel = bitmap->pixels.data() + static_cast<size_t>(row) * bitmap->width + size_t(column);
        __builtin_prefetch(texel);
        if (row + 1 < bitmap->height) __builtin_prefetch(texel + bitmap->width);
    }
}

Span Triangle::Reach(double y) const {
    double from, to;
    if (!Covers(y, from, to)) return {0, 0};
    const int first = from, end = to;
    if (!bitmap) return {first, end};
    const auto fixed = [](double texels) { return std::llround(std::clamp(texels, -1e6, 1e6) * kFixedOne); };
    const int64_t atU = fixed(u.At(from + 0.5, y)), atV = fixed(v.At(from + 0.5, y));
    const int64_t stepU = fixed(u.perX), stepV = fixed(v.perX);
    if (stepV != 0) return {first, end};
    if ((atV & 0xFF00) == 0 && (atU & 0xFF00) == 0 && (stepU & 0xFFFF) == 0) {
        const int64_t row = Clamped(atV >> 16, bitmap->height);
        return InkedPixels(first, end, atU, stepU, (*inked)[row], (*inked)[row]);
    }
    return InkedPixels(first, end, atU, stepU, (*inked)[Clamped(atV >> 16, bitmap->height)],
                       (*inked)[Clamped((atV >> 16) + 1, bitmap->height)]);
}

void Triangle::DrawRow(uint32_t* row, double y, std::span<const Span> columns) const {
    double from, to;
    if (!Covers(y, from, to)) return;

    // Between these the soft edges are certainly a whole pixel away and need no look.
    double safeFrom = from, safeTo = to;
    for (int i = 0; i < 3; ++i) {
        const Ramp& edge = edges[i];
        if (!soft[i] || edge.perX == 0) continue;
        const double wholeAt = (0.5 - edge.perY * y - edge.base) / edge.perX - 0.5;
        if (edge.perX > 0) safeFrom = std::max(safeFrom, std::ceil(wholeAt) + kSafetyPixels);
        if (edge.perX < 0) safeTo = std::min(safeTo, std::floor(wholeAt) + 1 - kSafetyPixels);
    }
    const int firstSafe = std::clamp(safeFrom, from, to), endSafe = std::clamp(safeTo, from, to);

    const auto fixed = [](double texels) { return std::llround(std::clamp(texels, -1e6, 1e6) * kFixedOne); };
    int64_t atU = fixed(u.At(from + 0.5, y)), atV = fixed(v.At(from + 0.5, y));
    const int64_t stepU = fixed(u.perX), stepV = fixed(v.perX);
    const glm::vec4 rowTint = TintAt(from + 0.5, y);
    const bool untinted = evenTint && rowTint == glm::vec4(1), anySoft = soft[0] || soft[1] || soft[2];
    const auto finish = [&](int x, uint32_t pixel) __attribute__((always_inline)) {
        const bool nearSoftEdge = anySoft && (x < firstSafe || x >= endSafe);
        for (int i = 0; nearSoftEdge && i < 3; ++i) {
            const double coverage = edges[i].At(x + 0.5, y) + 0.5;
            if (soft[i] && coverage < 1) pixel = Scaled(pixel, std::max(coverage, 0.0) * kFull);
        }
        const uint32_t alpha = pixel >> 24;
        row[x] = alpha == 255 ? pixel : pixel + Scaled(row[x], kFull - alpha);
    };
    const auto put = [&](int x, uint32_t pixel) __attribute__((always_inline)) {
        if (pixel == 0) return;
        if (tintTable) {
            pixel = (*tintTable)(pixel);
        } else if (!untinted) {
            pixel = Tinted(pixel, evenTint ? rowTint : TintAt(x + 0.5, y));
        }
        finish(x, pixel);
    };
    const int first = from, end = to;
    // Each pixel is worked out from the row's first, as a whole row would be: `u` and `v` step exactly in fixed point.
    const auto within = [&](int start, int stop, const auto& draw) __attribute__((always_inline)) {
        for (const auto& [left, right] : columns) {
            const int low = std::max(start, left), high = std::min(stop, right);
            if (low < high) draw(low, high);
            if (right >= stop) break;
        }
    };
    // Away from soft edges, under one tint for the whole row, samples are laid four at a time where they can be; `one`
    // draws each other pixel, given its `u` and `v`.
    const auto sampled = [&](int low, int high, const auto& one) __attribute__((always_inline)) {
        const int safeLow = std::max(low, firstSafe), safeHigh = std::min(high, endSafe);
        Span laid(safeLow, safeLow);
        if (evenTint && safeLow < safeHigh && layInFours.load(std::memory_order_relaxed)) {
            laid = LaySampled(row, safeLow, safeHigh, atU + (safeLow - first) * stepU, atV + (safeLow - first) * stepV,
                              stepU, stepV, *bitmap, untinted ? nullptr : &rowTint);
        }
        for (const auto& [from, to] : {Span(low, laid.first), Span(laid.second, high)}) {
            int64_t u = atU + (from - first) * stepU, v = atV + (from - first) * stepV;
            for (int x = from; x < to; ++x, u += stepU, v += stepV) one(x, u, v);
        }
    };
    if (!bitmap && evenTint) {
        const uint32_t plain = untinted ? 0xFFFFFFFF : Tinted(0xFFFFFFFF, rowTint);
        within(first, end, [&](int low, int high) {
            for (int x = low; x < high; ++x) finish(x, plain);
        });
    } else if (!bitmap) {
        within(first, end, [&](int low, int high) {
            for (int x = low; x < high; ++x) put(x, 0xFFFFFFFF);
        });
    } else if (stepV != 0) {
        within(first, end, [&](int low, int high) {
            sampled(low, high, [&](int x, int64_t u, int64_t v) { put(x, Sample(*bitmap, u, v)); });
        });
    } else if ((atV & 0xFF00) == 0 && (atU & 0xFF00) == 0 && (stepU & 0xFFFF) == 0) {
        // Texel centres fall on pixel centres: each pixel is one texel.
        const int64_t row = Clamped(atV >> 16, bitmap->height);
        const auto [inkFrom, inkTo] = InkedPixels(first, end, atU, stepU, (*inked)[row], (*inked)[row]);
        const uint32_t* texels = bitmap->pixels.data() + row * bitmap->width;
        within(inkFrom, inkTo, [&](int low, int high) {
            int64_t u = atU + (low - first) * stepU;
            for (int x = low; x < high; ++x, u += stepU) put(x, texels[Clamped(u >> 16, bitmap->width)]);
        });
    } else {
        const std::pair upper = (*inked)[Clamped(atV >> 16, bitmap->height)];
        const std::pair lower = (*inked)[Clamped((atV >> 16) + 1, bitmap->height)];
        const auto [inkFrom, inkTo] = InkedPixels(first, end, atU, stepU, upper, lower);
        const TexelRows rows(*bitmap, atV);
        within(inkFrom, inkTo, [&](int low, int high) {
            sampled(low, high, [&](int x, int64_t u, int64_t) { put(x, rows.Sample(u)); });
        });
    }
}

std::pair<int, int> Triangle::InkedPixels(int first, int end, int64_t atU, int64_t stepU, std::pair<int, int> upper,
                                          std::pair<int, int> lower) const {
    const int64_t low = std::min(upper.first, lower.first), high = std::max(upper.second, lower.second);
    if (low > high) return {first, first};
    // A pixel samples the columns `u >> 16` and one more, each kept to the picture; it may show ink when one of them
    // falls within [low, high]. Beyond an inked edge column every `u` samples that column.
    constexpr int64_t kNone = std::numeric_limits<int64_t>::max() / 4, kOne = 1 << 16;
    const int64_t fromU = low == 0 ? -kNone : (low - 1) * kOne,
                  toU = high == bitmap->width - 1 ? kNone : (high + 1) * kOne;
    if (stepU == 0) return atU >= fromU && atU < toU ? std::pair(first, end) : std::pair(first, first);
    // The pixels `x` after `first` at which fromU <= u < toU, where u = atU + x * stepU.
    int64_t after, before;
    if (stepU > 0) {
        after = fromU == -kNone ? 0 : CeilingOf(fromU - atU, stepU);
        before = toU == kNone ? end - first : CeilingOf(toU - atU, stepU);
    } else {
        after = toU == kNone ? 0 : FloorOf(toU - atU, stepU) + 1;
        before = fromU == -kNone ? end - first : FloorOf(fromU - atU, stepU) + 1;
    }
    const int from = static_cast<int>(std::clamp<int64_t>(first + after, first, end));
    return {from, static_cast<int>(std::clamp<int64_t>(first + before, from, end))};
}

void Prepare(const DrawList::Batch& batch, std::vector<Triangle>& triangles) {
    const Bitmap* bitmap = batch.SuitableBitmap();
    const auto* inked = bitmap ? &batch.texture->inkedColumns(batch.SuitableLevel(), batch.grey) : nullptr;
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
        triangle.inked = inked;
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
        const Vec2 size = triangle.bounds.size();
        if (triangle.evenTint && size.x * size.y >= kPixelsWorthATintTable) {
            const glm::vec4 even = triangle.TintAt(0, 0);
            if (even != glm::vec4(1)) triangle.tintTable = std::make_shared<TintTable>(even);
        }
        triangles.push_back(triangle);
    }
}

/// The rows, top first and the end excluded, on which the batch hides all drawn before it: it must be an upright
/// rectangle as wide as the screen, not clipped, in an opaque colour or of a texture without a transparent pixel.
std::pair<int, int> CoveredRows(const DrawList::Batch& batch, int width) {
    constexpr std::pair kNone(0, 0);
    if (batch.vertices.size() != 4 || batch.indices.size() != 6) return kNone;
    if (std::ranges::any_of(batch.vertices, [](const Vertex& vertex) { return vertex.color.a != 1; })) return kNone;
    Rect box{batch.vertices[0].position, batch.vertices[0].position};
    for (const Vertex& vertex : batch.vertices)
        box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
    if (box.min.x > 0 || box.max.x < width || batch.clip.min.x > 0 || batch.clip.max.x < width) return kNone;
    // Each triangle must take three corners, the two sharing a diagonal.
    std::array<int, 2> corners{};
    for (size_t i = 0; i < 6; ++i) {
        const Vec2 at = batch.vertices[batch.indices[i]].position;
        if ((at.x != box.min.x && at.x != box.max.x) || (at.y != box.min.y && at.y != box.max.y)) return kNone;
        corners[i / 3] |= 1 << ((at.x == box.max.x) + 2 * (at.y == box.max.y));
    }
    const int shared = corners[0] & corners[1];
    if (std::popcount(unsigned(corners[0])) != 3 || std::popcount(unsigned(corners[1])) != 3) return kNone;
    if (shared != 0b1001 && shared != 0b0110) return kNone;
    if (batch.texture && !batch.texture->opaque(batch.SuitableLevel(), batch.grey)) return kNone;
    const float top = std::max(std::ceil(box.min.y), batch.clip.min.y);
    const float bottom = std::min(std::floor(box.max.y), batch.clip.max.y);
    return top < bottom ? std::pair<int, int>(top, bottom) : kNone;
}

uint32_t BackgroundPixel(const DrawList& list) {
    return Tinted(0xFFFFFFFF, glm::clamp(Premultiplied(list.background.WithAlpha(1)), 0.f, 1.f));
}

/// Draws the list within the areas, which lie apart. Each area starts from the background, or from `beneath` where it
/// holds what the first `skipped` batches draw. A `fresh` frame has no pixels yet: they are made, of the background,
/// only once the triangles are ready, so that the frame lies above what preparing them leaves in the heap and its
/// memory goes back to the system when it is freed.
void Draw(const DrawList& list, std::span<const Rect> areas, Bitmap& frame, bool fresh, const Bitmap* beneath = nullptr,
          size_t skipped = 0) {
    // For each row, the columns to draw, sorted.
    std::vector<size_t> rowStart(frame.height + 1, 0);
    const auto rowsOf = [&](const Rect& area) {
        return std::pair(std::clamp<int>(std::ceil(area.min.y), 0, frame.height),
                         std::clamp<int>(std::ceil(area.max.y), 0, frame.height));
    };
    for (const Rect& area : areas) {
        const auto [top, bottom] = rowsOf(area);
        for (int y = top; y < bottom; ++y) ++rowStart[y + 1];
    }
    for (int y = 0; y < frame.height; ++y) rowStart[y + 1] += rowStart[y];
    std::vector<Span> spans(rowStart[frame.height]);
    std::vector<size_t> filled(rowStart.begin(), rowStart.end() - 1);
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Rect& area : areas) {
        const auto [top, bottom] = rowsOf(area);
        if (top >= bottom) continue;
        const Span span(std::max<int>(area.min.x, 0), std::min<int>(area.max.x, frame.width));
        for (int y = top; y < bottom; ++y) spans[filled[y]++] = span;
        bounds = {glm::min(bounds.min, Vec2(span.first, top)), glm::max(bounds.max, Vec2(span.second, bottom))};
    }
    for (int y = 0; y < frame.height; ++y) {
        if (rowStart[y + 1] - rowStart[y] > 1) std::sort(spans.begin() + rowStart[y], spans.begin() + rowStart[y + 1]);
    }
    const auto columns = [&](int y) { return std::span(spans).subspan(rowStart[y], rowStart[y + 1] - rowStart[y]); };

    std::vector<Triangle> triangles;
    // For each row, the first triangle that shows there: rows wholly covered by an opaque layer show nothing before it.
    std::vector<size_t> firstShown(frame.height, 0);
    for (const DrawList::Batch& batch : std::span(list.batches).subspan(std::min(skipped, list.batches.size()))) {
        const Rect drawn = DrawnBounds(batch);
        if (drawn.max.x <= bounds.min.x || drawn.min.x >= bounds.max.x || drawn.max.y <= bounds.min.y ||
            drawn.min.y >= bounds.max.y) {
            continue;
        }
        const size_t first = triangles.size();
        Prepare(batch, triangles);
        const auto [top, bottom] = CoveredRows(batch, list.width);
        for (int y = std::max(top, 0); y < std::min(bottom, frame.height); ++y) firstShown[y] = first;
    }

    const uint32_t fill = BackgroundPixel(list);
    if (fresh) frame.pixels.assign(size_t(frame.width) * frame.height, fill);
    std::vector<int> blocks;
    for (int top = 0; top < frame.height; top += kRowsPerBlock) {
        if (rowStart[std::min(frame.height, top + kRowsPerBlock)] > rowStart[top]) blocks.push_back(top);
    }
    std::atomic<size_t> nextBlock = 0;
    const auto draw = [&] {
        for (size_t block; (block = nextBlock++) < blocks.size();) {
            const int top = blocks[block], bottom = std::min(frame.height, top + kRowsPerBlock);
            for (int y = top; y < bottom && !fresh; ++y) {
                for (const auto& [left, right] : columns(y)) {
                    const size_t from = y * frame.width + left, to = y * frame.width + right;
                    if (beneath) {
                        std::copy(&beneath->pixels[from], &beneath->pixels[to], &frame.pixels[from]);
                    } else {
                        std::fill(&frame.pixels[from], &frame.pixels[to], fill);
                    }
                }
            }
            const size_t shown = *std::min_element(firstShown.begin() + top, firstShown.begin() + bottom);
            for (size_t index = shown; index < triangles.size(); ++index) {
                const Triangle& triangle = triangles[index];
                const int end = std::min<int>(bottom, triangle.bounds.max.y);
                for (int y = std::max<int>(top, triangle.bounds.min.y); y < end; ++y) {
                    if (y + 1 < end && rowStart[y + 2] > rowStart[y + 1]) triangle.Prefetch(y + 1.5);
                    if (index >= firstShown[y] && rowStart[y + 1] > rowStart[y]) {
                        triangle.DrawRow(&frame.pixels[y * frame.width], y + 0.5, columns(y));
                    }
                }
            }
        }
    };
    // Threads that share a small part of the screen cost more time in all than they save: they are taken for each so
    // many pixels to draw, and all for a whole frame.
    size_t pixels = 0;
    for (const auto& [left, right] : spans) pixels += right - left;
    const size_t wanted = pixels >= size_t(frame.width) * frame.height ? kMostThreads : 1 + pixels / kPixelsAThread;
    const int threads = std::clamp<int>(std::thread::hardware_concurrency(), 1,
                                        std::clamp<size_t>(std::min<size_t>(blocks.size(), wanted), 1, kMostThreads));
    DrawingThreads::Get().Run(threads - 1, draw);
}

}  // namespace

/// What of one version of a batch tells where it lays alike with another.
struct AlikeBatches::Version {
    std::vector<Triangle> triangles;
    /// The outline of the four corners, anticlockwise on the screen, which the triangles cover once.
    std::array<Vec2, 4> outline;
    const Bitmap* bitmap = nullptr;
    const std::vector<std::optional<uint32_t>>* blocks = nullptr;
    Rect clip;
    Color tint;

    /// False when it is not a picture drawn as one four-cornered piece under one tint.
    bool Read(const DrawList::Batch& batch) {
        if (!batch.texture || batch.vertices.size() != 4 || batch.indices.size() != 6) return false;
        tint = batch.vertices[0].color;
        if (std::ranges::any_of(batch.vertices, [&](const Vertex& vertex) { return vertex.color != tint; })) {
            return false;
        }
        bitmap = batch.SuitableBitmap();
        blocks = &batch.texture->evenBlocks(batch.SuitableLevel(), batch.grey);
        clip = batch.clip;
        Prepare(batch, triangles);
        // The corners in turn around their middle; the two triangles must cover the outline once, without a fold.
        Vec2 middle(0);
        for (const Vertex& vertex : batch.vertices) middle += vertex.position / 4.f;
        for (int i = 0; i < 4; ++i) outline[i] = batch.vertices[i].position;
        std::ranges::sort(outline, {},
                          [&](Vec2 corner) { return std::atan2(corner.y - middle.y, corner.x - middle.x); });
        double outlined = 0, covered = 0;
        for (int i = 0; i < 4; ++i) {
            const Point a = Point(outline[i]) - Point(middle), b = Point(outline[(i + 1) % 4]) - Point(middle);
            const double turn = a.x * b.y - a.y * b.x;
            if (turn <= 0) return false;  // not convex, or corners alike
            outlined += turn / 2;
        }
        for (size_t first = 0; first < 6; first += 3) {
            const Point a = batch.vertices[batch.indices[first]].position,
                        b = batch.vertices[batch.indices[first + 1]].position,
                        c = batch.vertices[batch.indices[first + 2]].position;
            covered += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
        }
        return triangles.size() == 2 && std::abs(covered - outlined) <= 1e-6 * outlined;
    }

    /// Whether the area, widened by the margin, lies wholly inside the outline and the clip.
    bool Covers(Rect area, float margin) const {
        const Rect wide{area.min - margin, area.max + margin};
        if (area.min.x < clip.min.x || area.min.y < clip.min.y || area.max.x > clip.max.x || area.max.y > clip.max.y) {
            return false;
        }
        for (int i = 0; i < 4; ++i) {
            const Point a = outline[i], b = outline[(i + 1) % 4];
            for (const Point corner :
                 {Point(wide.min), Point(wide.max), Point(wide.min.x, wide.max.y), Point(wide.max.x, wide.min.y)}) {
                if ((b.x - a.x) * (corner.y - a.y) - (b.y - a.y) * (corner.x - a.x) <= 0) return false;
            }
        }
        return true;
    }

    /// The one value of every texel that a pixel of the area may sample, whichever triangle draws it; none when they
    /// differ or it cannot be told.
    std::optional<uint32_t> EvenUnder(Rect area) const {
        double lowU = INFINITY, highU = -INFINITY, lowV = INFINITY, highV = -INFINITY;
        for (const Triangle& triangle : triangles) {
            for (const Point centre :
                 {Point(area.min) + 0.5, Point(area.max) - 0.5, Point(area.min.x + 0.5, area.max.y - 0.5),
                  Point(area.max.x - 0.5, area.min.y + 0.5)}) {
                const double u = triangle.u.At(centre.x, centre.y), v = triangle.v.At(centre.x, centre.y);
                lowU = std::min(lowU, u), highU = std::max(highU, u);
                lowV = std::min(lowV, v), highV = std::max(highV, v);
            }
        }
        if (!std::isfinite(lowU + highU + lowV + highV)) return std::nullopt;
        // Each sample takes its texel and the next, kept to the picture; a texel more each way allows for rounding.
        const auto texels = [](double low, double high, int count) {
            return std::pair(static_cast<int>(std::clamp(std::floor(low) - 1, 0.0, count - 1.0)),
                             static_cast<int>(std::clamp(std::floor(high) + 2, 0.0, count - 1.0)));
        };
        const auto [left, right] = texels(lowU, highU, bitmap->width);
        const auto [top, bottom] = texels(lowV, highV, bitmap->height);
        constexpr int kBlock = Texture::kEvenBlock;
        const int across = (bitmap->width + kBlock - 1) / kBlock;
        const std::optional<uint32_t> value = (*blocks)[size_t(top / kBlock) * across + left / kBlock];
        if (!value) return std::nullopt;
        for (int row = top / kBlock; row <= bottom / kBlock; ++row) {
            for (int column = left / kBlock; column <= right / kBlock; ++column) {
                if ((*blocks)[size_t(row) * across + column] != value) return std::nullopt;
            }
        }
        return value;
    }
};

AlikeBatches::AlikeBatches(const DrawList::Batch& before, const DrawList::Batch& after)
    : before(std::make_unique<Version>()), after(std::make_unique<Version>()) {
    comparable = this->before->Read(before) && this->after->Read(after) &&
                 this->before->bitmap == this->after->bitmap && this->before->tint == this->after->tint;
}

AlikeBatches::~AlikeBatches() = default;

bool AlikeBatches::AlikeOn(Rect area) const {
    // Far enough inside that no pixel of the area is drawn in part, nor missed.
    constexpr float kMargin = 3;
    if (!comparable || !before->Covers(area, kMargin) || !after->Covers(area, kMargin)) return false;
    const std::optional<uint32_t> under = before->EvenUnder(area);
    return under && after->EvenUnder(area) == under;
}

void LayInFours(bool allowed) {
    layInFours = allowed;
}

void ForEachReachedRow(const DrawList::Batch& batch, const std::function<void(int, int, int)>& reached) {
    std::vector<Triangle> triangles;
    Prepare(batch, triangles);
    for (const Triangle& triangle : triangles) {
        for (int y = triangle.bounds.min.y; y < triangle.bounds.max.y; ++y) {
            const auto [first, end] = triangle.Reach(y + 0.5);
            if (first < end) reached(y, first, end);
        }
    }
}

Rect DrawnBounds(const DrawList::Batch& batch) {
    Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vertex& vertex : batch.vertices) {
        box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
    }
    box = {glm::floor(glm::max(box.min, batch.clip.min)), glm::ceil(glm::min(box.max, batch.clip.max))};
    return box.min.x < box.max.x && box.min.y < box.max.y ? box : Rect{};
}

Bitmap Rasterize(const DrawList& list) {
    const int width = std::max(list.width, 0), height = std::max(list.height, 0);
    Bitmap frame{width, height, {}};
    const Rect whole{Vec2(0), Vec2(width, height)};
    Draw(list, {&whole, 1}, frame, true);
    return frame;
}

void RasterizeAreas(const DrawList& list, std::span<const Rect> areas, Bitmap& frame, const Bitmap* beneath,
                    size_t skipped) {
    const auto fits = [&](const Bitmap& bitmap) { return bitmap.width == list.width && bitmap.height == list.height; };
    if (!fits(frame) || (beneath && !fits(*beneath)))
        throw std::invalid_argument("the frame is not of the list's size");
    Draw(list, areas, frame, false, beneath, beneath ? skipped : 0);
}

}  // namespace engine
