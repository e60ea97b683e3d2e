#include "engine/render/Rasterizer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr int kWidth = 64, kHeight = 48;
const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

/// Two triangles over `rect`, in screen pixels from the top left; `corners` picks them from the corners numbered
/// anticlockwise from the top left.
DrawList::Batch Quad(Rect rect, Color color, std::shared_ptr<Texture> texture = nullptr,
                     std::vector<int> corners = {0, 1, 2, 0, 2, 3}) {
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
    holed.pixels[27] = 0;
    DrawList::Batch clipped = Quad(wide, Color{0, 1, 0, 1});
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
            for (Vertex& vertex : quad.vertices) vertex.uv.x = 1 - vertex.uv.x;
        }
        const Bitmap frame = Draw(kBlue, {quad});
        for (int y = 0; y < kHigh; ++y) {
            for (int x = 0; x < kWide; ++x) {
                const uint32_t texel = texels[y * kWide + (mirrored ? kWide - 1 - x : x)];
                const uint32_t shown = texel == 0 ? kBackground : texel >> 24 == 255 ? texel : 0xFF4040BF;
                EXPECT_EQ(frame.pixels[(20 + y) * kWidth + 10 + x], shown) << mirrored << " " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace engine
