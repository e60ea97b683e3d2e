/*
 * Draws small lists in software and compares the pixels with a second way of getting the same
 * picture: another list that must look alike, colours worked out by hand, or the same list drawn
 * by the other sampling path. Quad and Draw build the lists for the first two tests; the last
 * makes its own, larger one from random numbers. All comparisons are exact, so a difference of one
 * step in one channel fails.
 */
#include "engine/render/Rasterizer.h"

#include <gtest/gtest.h>

#include <numbers>
#include <random>

namespace engine {
namespace {

constexpr int kWidth = 64, kHeight = 48;
const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

/// Two triangles over `rect`, in screen pixels from the top left; `corners` picks them from the corners numbered
/// anticlockwise from the top left.
DrawList::Batch Quad(Rect rect, Color color, std::shared_ptr<Texture> texture = nullptr,
                     std::vector<int> corners = {0, 1, 2, 0, 2, 3}) {
    // The batch is clipped to the whole test screen unless a test narrows the clip afterwards.
    DrawList::Batch batch{std::move(texture), false, {Vec2(0), Vec2(kWidth, kHeight)}};
    batch.vertices = {{rect.min, {0, 0}, color},
                      {{rect.min.x, rect.max.y}, {0, 1}, color},
                      {rect.max, {1, 1}, color},
                      {{rect.max.x, rect.min.y}, {1, 0}, color}};
    batch.indices = std::move(corners);
    return batch;
}

Bitmap Draw(Color background, std::vector<DrawList::Batch> batches) {
    DrawList list;
    list.width = kWidth;
    list.height = kHeight;
    list.background = background;
    list.batches = std::move(batches);
    return Rasterize(list);
}

TEST(Rasterizer, AnOpaqueLayerHidesOnlyWhatNothingOfItLetsThrough) {
    const Rect screen{Vec2(0), Vec2(kWidth, kHeight)}, wide{Vec2(-10, -5), Vec2(kWidth + 10, kHeight + 5)};
    Bitmap holed{8, 8, std::vector<uint32_t>(64, 0xFF20C040)};
    // Texel 27 of 8 by 8 is row 3, column 3: a single hole well inside, which a look at the edges
    // alone would miss.
    holed.pixels[27] = 0;
    DrawList::Batch clipped = Quad(wide, Color{0, 1, 0, 1});
    // Leaves the first five columns uncovered although the quad itself spans the screen.
    clipped.clip.min.x = 5;
    const std::map<std::string, DrawList::Batch> layers = {
        {"opaque colour", Quad(wide, Color{0, 1, 0, 1})},
        {"opaque texture", Quad(screen, {}, Texture::Create(8, 8, Color{0.2f, 0.4f, 0.6f, 1}))},
        {"opaque texture tinted", Quad(screen, Color{0.5f, 1, 0.5f, 1}, Texture::Create(8, 8, Color{1, 1, 1, 1}))},
        {"see-through colour", Quad(wide, Color{0, 1, 0, 0.5f})},
        {"texture with a hole", Quad(screen, {}, Texture::Create(holed))},
        {"narrower than the screen", Quad({Vec2(1, -5), Vec2(kWidth + 5, kHeight + 5)}, Color{0, 1, 0, 1})},
        {"shorter than the screen", Quad({Vec2(-5, 10.5f), Vec2(kWidth + 5, 30.5f)}, Color{0, 1, 0, 1})},
        {"clipped", clipped},
        {"two overlapping halves", Quad(wide, Color{0, 1, 0, 1}, nullptr, {0, 1, 2, 1, 2, 3})},
    };
    for (const auto& [name, layer] : layers) {
        // A red background and a red layer beneath look alike wherever the layer on top lets anything through.
        EXPECT_EQ(Draw(kRed, {layer}).pixels, Draw(kBlue, {Quad(screen, kRed), layer}).pixels) << name;
    }
}

TEST(Rasterizer, APictureDrawnAtItsOwnSizeShowsEachOfItsPixelsTheRightWayRoundOrMirrored) {
    // Rows with ink at either edge, in the middle only, or nowhere.
    constexpr int kWide = 6, kHigh = 4;
    const std::vector<uint32_t> texels = {0xFF111111, 0, 0,          0,          0, 0,           //
                                          0,          0, 0xFF222222, 0x80404040, 0, 0,           //
                                          0,          0, 0,          0,          0, 0xFF333333,  //
                                          0,          0, 0,          0,          0, 0};
    constexpr uint32_t kBackground = 0xFF0000FF;
    for (const bool mirrored : {false, true}) {
        DrawList::Batch quad =
            Quad({Vec2(10, 20), Vec2(10 + kWide, 20 + kHigh)}, {}, Texture::Create(Bitmap{kWide, kHigh, texels}));
        if (mirrored) {
            // Mirrors the picture through its texture coordinates alone; the corners stay in
            // place, so screen column 0 shows texel column 5.
            for (Vertex& vertex : quad.vertices) vertex.uv.x = 1 - vertex.uv.x;
        }
        const Bitmap frame = Draw(kBlue, {quad});
        for (int y = 0; y < kHigh; ++y) {
            for (int x = 0; x < kWide; ++x) {
                const uint32_t texel = texels[y * kWide + (mirrored ? kWide - 1 - x : x)];
                // Texels are premultiplied. 0x80404040 over blue keeps 0x40 in red and green, and
                // blue becomes 0x40 + 0xFF * (255 - 128) / 255 = 64 + 127 = 191, or 0xBF.
                const uint32_t shown = texel == 0 ? kBackground : texel >> 24 == 255 ? texel : 0xFF4040BF;
                EXPECT_EQ(frame.pixels[(20 + y) * kWidth + 10 + x], shown) << mirrored << " " << x << "," << y;
            }
        }
    }
}

TEST(Rasterizer, SamplesLaidFourAtATimeComeOutAsOneByOne) {
    // The fixed seed gives the same scene on every run, so a failure can be repeated. Adding or
    // reordering a draw of random numbers changes everything that follows it.
    std::mt19937 random(7);
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const auto below = [&](int count) { return static_cast<int>(random() % count); };
    // Premultiplied texels in runs: empty, opaque and see-through, so that flat areas, soft outlines and margins show.
    const auto picture = [&](int width, int height) {
        Bitmap bitmap{width, height, {}};
        uint32_t texel = 0;
        for (int i = 0; i < width * height; ++i) {
            // One texel in three, on average, starts a new run; the rest repeat the one before. Up
            // to the first new run the texels are empty.
            if (below(3) == 0) {
                const uint32_t alpha = std::array{0u, 255u, uint32_t(below(256))}[below(3)];
                texel = alpha << 24;
                // No channel may exceed alpha in a premultiplied texel, so each is drawn from 0 to
                // alpha inclusive. An alpha of 0 gives a wholly empty texel.
                for (int shift = 0; shift < 24; shift += 8) texel |= uint32_t(below(alpha + 1)) << shift;
            }
            bitmap.pixels.push_back(texel);
        }
        return Texture::Create(std::move(bitmap));
    };
    // Widths such as 1, 2, 3 and 17 are no multiple of four, and the smallest pictures are drawn
    // far larger than they are.
    const std::vector<std::shared_ptr<Texture>> pictures = {picture(1, 1),  picture(2, 2),   picture(3, 5),
                                                            picture(17, 9), picture(64, 64), picture(200, 30)};
    DrawList list;
    list.width = 320;
    list.height = 200;
    list.background = Color{0.2f, 0.5f, 0.3f, 1};
    // The choices below repeat every 4, 5, 7 and 9 quads. These periods share no factor and the
    // product of any two is at most 63, so within 80 quads each pairing of cases turns up.
    for (int i = 0; i < 80; ++i) {
        // Centres may lie up to 20 pixels off the screen, so some quads are cut by its edges.
        const Vec2 centre(uniform(-20, 340), uniform(-20, 220)), half(uniform(0.5f, 60), uniform(0.5f, 60));
        // Upright, mirrored, turned a little or a lot, and reaching past the picture's edge.
        const float turn =
            std::array{0.f, 0.f, uniform(-0.05f, 0.05f), uniform(0, 2 * std::numbers::pi_v<float>)}[i % 4];
        // The first goes from -0.3 to 1.4, beyond the picture on both sides; the second swaps left
        // and right, as its minimum x is 1 and its maximum 0.
        const Rect uv = i % 5 == 0   ? Rect{Vec2(-0.3f), Vec2(1.4f)}
                        : i % 5 == 1 ? Rect{Vec2(1, 0), Vec2(0, 1)}
                                     : Rect{Vec2(0), Vec2(1)};
        const Color tint = std::array{Color{1, 1, 1, 1}, Color{0.9f, 0.4f, 0.7f, 1}, Color{1, 1, 1, 0.6f},
                                      Color{0.3f, 0.8f, 1, 0.45f}}[below(4)];
        const auto turned = [&](Vec2 at) {
            return Vec2(at.x * std::cos(turn) - at.y * std::sin(turn), at.x * std::sin(turn) + at.y * std::cos(turn));
        };
        DrawList::Batch batch{pictures[below(pictures.size())], false, {Vec2(0), Vec2(list.width, list.height)}};
        if (i % 7 == 0)
            batch.clip = {Vec2(uniform(0, 100), uniform(0, 60)), Vec2(uniform(150, 320), uniform(100, 200))};
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            // Maps corners from -1..1 to 0..1, so (-1, 1) becomes (0, 1), the share used to mix
            // the texture coordinates.
            const Vec2 along = (corner + 1.f) / 2.f;
            // Now and then the corners differ in tint, so that a row has no one tint.
            const Color shade = i % 9 == 0 ? Color{along.x, 1, along.y, 1} : tint;
            batch.vertices.push_back({centre + turned(corner * half), glm::mix(uv.min, uv.max, along), shade});
        }
        batch.indices = {0, 1, 2, 0, 2, 3};
        list.batches.push_back(std::move(batch));
    }
    // The switch is global and holds until it is set again. Both pictures come from the same list,
    // so the sampling path is the only thing that differs, and the last call leaves the switch on
    // for whatever runs next.
    LayInFours(false);
    const Bitmap oneByOne = Rasterize(list);
    LayInFours(true);
    const Bitmap inFours = Rasterize(list);
    int differ = 0;
    // Counts the differing pixels, so a failure prints one number and not two vectors of 64000
    // entries.
    for (size_t i = 0; i < oneByOne.pixels.size(); ++i) differ += oneByOne.pixels[i] != inFours.pixels[i];
    EXPECT_EQ(differ, 0) << "of " << oneByOne.pixels.size() << " pixels";
    // The pictures cover most of the screen, so that the comparison is of them.
    const uint32_t background = oneByOne.pixels[0];
    // Without this, a list whose quads had all missed the screen would pass the comparison above
    // while proving nothing.
    EXPECT_GT(std::ranges::count_if(oneByOne.pixels, [&](uint32_t pixel) { return pixel != background; }),
              oneByOne.pixels.size() / 2);
}

}  // namespace
}  // namespace engine
