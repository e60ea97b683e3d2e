/*
 * Compares a frame that is updated piecemeal with one rasterized from scratch. KeptFrame::Draw
 * takes a whole draw list, repaints what differs from the one before and returns the areas it
 * repainted. The tests therefore check two things after each change: the pixels must equal those
 * of Rasterize exactly, and the areas must stay small where little has changed. A KeptFrame
 * carries state from draw to draw, so every case starts with a fresh one and the order of its
 * draws matters.
 */
#include "engine/render/KeptFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/render/Rasterizer.h"

namespace engine {
namespace {

constexpr int kWidth = 300, kHeight = 200;  // not a whole number of tiles

// The corners run top left, bottom left, bottom right, top right, with y growing downwards, and
// the two triangles share the diagonal from the first to the third. The clip is the full test
// screen even where a list is given another size.
DrawList::Batch Quad(Rect rect, Color color, std::shared_ptr<Texture> texture = nullptr) {
    DrawList::Batch batch{std::move(texture), false, {Vec2(0), Vec2(kWidth, kHeight)}};
    batch.vertices = {{rect.min, {0, 0}, color},
                      {{rect.min.x, rect.max.y}, {0, 1}, color},
                      {rect.max, {1, 1}, color},
                      {{rect.max.x, rect.min.y}, {1, 0}, color}};
    batch.indices = {0, 1, 2, 0, 2, 3};
    return batch;
}

std::shared_ptr<Texture> Stripes(uint32_t ink) {
    Bitmap bitmap{16, 16, std::vector<uint32_t>(256, 0)};
    // Diagonal stripes two texels wide: row 0 has ink at x = 0 and 1, row 1 at x = 0 and 3. The
    // other stripes have an alpha of 0x80, about half, so what lies beneath shows through them.
    for (int i = 0; i < 256; ++i) bitmap.pixels[i] = (i / 16 + i % 16) % 4 < 2 ? ink : 0x80402010;
    return Texture::Create(bitmap);
}

void Turn(DrawList::Batch& batch, float radians) {
    // The middle is summed up in full before any vertex moves; turning them in the same loop would
    // shift the centre along the way.
    Vec2 middle(0);
    for (const Vertex& vertex : batch.vertices) middle += vertex.position / float(batch.vertices.size());
    for (Vertex& vertex : batch.vertices) {
        const Vec2 from = vertex.position - middle;
        vertex.position = middle + Vec2(from.x * std::cos(radians) - from.y * std::sin(radians),
                                        from.x * std::sin(radians) + from.y * std::cos(radians));
    }
}

void Move(DrawList::Batch& batch, Vec2 by) {
    for (Vertex& vertex : batch.vertices) vertex.position += by;
}

TEST(KeptFrame, EachChangeToTheListIsDrawnAgainExactlyAndOnlyAroundIt) {
    const auto picture = Stripes(0xFF20A040), other = Stripes(0xFFC03020);
    DrawList before;
    before.width = kWidth;
    before.height = kHeight;
    before.background = {0.9f, 0.8f, 0.6f, 1};
    before.batches = {Quad({Vec2(-20), Vec2(kWidth + 20, 40)}, {0.2f, 0.4f, 0.8f, 1}),  // an opaque band
                      Quad({Vec2(20, 30), Vec2(70.5f, 81.25f)}, {1, 1, 1, 1}, picture),
                      Quad({Vec2(60, 50), Vec2(110, 100)}, {1, 0.5f, 0.5f, 0.7f}),
                      Quad({Vec2(200.3f, 120.6f), Vec2(250.8f, 170.1f)}, {1, 1, 1, 1}, picture),
                      Quad({Vec2(150, 20), Vec2(190, 60)}, {0.3f, 0.9f, 0.3f, 0.5f})};
    Turn(before.batches[2], 0.4f);  // slanted, so with soft edges

    // The changes pick batches by their index in `before`, so reordering that list alters what
    // they test. Swapping 1 and 2, for instance, is visible only because these two overlap.
    const std::map<std::string, std::function<void(std::vector<DrawList::Batch>&)>> changes = {
        {"moved by a fraction of a pixel", [](auto& batches) { Move(batches[2], {0.3f, -0.45f}); }},
        {"moved far", [](auto& batches) { Move(batches[1], {180, 90}); }},
        {"moved off the screen", [](auto& batches) { Move(batches[4], {400, 0}); }},
        {"scaled",
         [](auto& batches) {
             for (Vertex& vertex : batches[3].vertices)
                 vertex.position = Vec2(200, 120) + (vertex.position - Vec2(200, 120)) * 0.6f;
         }},
        {"turned", [](auto& batches) { Turn(batches[3], 0.25f); }},
        {"retinted", [](auto& batches) { batches[2].vertices[1].color = {0.2f, 0.2f, 1, 1}; }},
        {"faded out",
         [](auto& batches) {
             for (Vertex& vertex : batches[4].vertices) vertex.color.a = 0.1f;
         }},
        {"another picture", [&](auto& batches) { batches[1].texture = other; }},
        {"greyed", [](auto& batches) { batches[3].grey = true; }},
        {"reclipped", [](auto& batches) { batches[2].clip = {Vec2(70, 60), Vec2(95, kHeight)}; }},
        {"other corners of its picture", [](auto& batches) { batches[1].vertices[0].uv = {0.25f, 0.25f}; }},
        {"two swapped", [](auto& batches) { std::swap(batches[1], batches[2]); }},
        {"one removed", [](auto& batches) { batches.erase(batches.begin() + 2); }},
        {"one added beneath the others",
         [](auto& batches) { batches.insert(batches.begin(), Quad({Vec2(5, 150), Vec2(40, 190)}, {0, 0, 0, 1})); }},
        {"one added on top",
         [&](auto& batches) { batches.push_back(Quad({Vec2(120, 140), Vec2(160, 175)}, {}, other)); }},
        {"the opaque band moved", [](auto& batches) { Move(batches[0], {0, 3}); }},
    };
    // A small mark on top changes colour every frame, so that all beneath it stays alike long enough to be kept.
    const auto marked = [](DrawList list, int frame) {
        // Even frames give blue and odd ones magenta, so two draws in a row differ at least here.
        list.batches.push_back(Quad({Vec2(280, 5), Vec2(290, 15)}, {frame % 2 * 1.f, 0, 1, 1}));
        return list;
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        DrawList after = before;
        change(after.batches);
        KeptFrame kept;
        kept.Draw(before);
        EXPECT_EQ(kept.frame().pixels, Rasterize(before).pixels);
        // An unchanged list must cost nothing: no area is repainted.
        EXPECT_TRUE(kept.Draw(before).empty());
        // Twenty draws in which only the mark differs, so that the layers beneath may be kept as
        // one. The change then has to undo what was kept, which a draw straight after the first
        // would not put to the test.
        for (int frame = 0; frame < 20; ++frame) kept.Draw(marked(before, frame));

        const std::vector<Rect> areas = kept.Draw(marked(after, 20));
        // Every pixel must match, soft edges included; no tolerance is allowed for.
        EXPECT_EQ(kept.frame().pixels, Rasterize(marked(after, 20)).pixels);
        float redrawn = 0;
        for (const Rect& area : areas) redrawn += area.size().x * area.size().y;
        EXPECT_GT(redrawn, 0);
        // Half of 300 * 200 is 30000 pixels. Areas that overlapped would count twice, so this also
        // limits work done over again.
        EXPECT_LE(redrawn, kWidth * kHeight / 2);
        // And back again, once the change too has lasted.
        for (int frame = 21; frame < 40; ++frame) kept.Draw(marked(after, frame));
        // Going back must not bring up anything kept from before the change.
        kept.Draw(marked(before, 40));
        EXPECT_EQ(kept.frame().pixels, Rasterize(marked(before, 40)).pixels);
    }
}

TEST(KeptFrame, APictureOfOneColourThatMovesOrTurnsALittleIsDrawnAgainOnlyNearItsOutlines) {
    // Two halves of one colour each inside a frame of another, with a see-through corner; the halves meet where a
    // picture's blocks of alike texels do, so that no block tells that they differ.
    Bitmap flat{80, 80, std::vector<uint32_t>(6400, 0xFF3070D0)};
    for (int i = 0; i < 6400; ++i) {
        const int x = i % 80, y = i / 80;
        // The order counts: the frame of 3 texels is laid over both halves, and the empty corner
        // of 6 by 6 is cut last, through frame and half alike.
        if (x >= 40) flat.pixels[i] = 0xFF60B040;
        if (x < 3 || y < 3 || x >= 77 || y >= 77) flat.pixels[i] = 0xFFF0C020;
        if (x < 6 && y < 6) flat.pixels[i] = 0;
    }
    const auto picture = Texture::Create(flat), striped = Stripes(0xFF20A040);
    const auto plain = Texture::Create(32, 32, Color{0.9f, 0.3f, 0.5f, 1});
    // Its right edge, moved, passes the middle of a column of pixels just inside a tile.
    const Rect square{Vec2(40.4f, 20.7f), Vec2(238.3f, 180.7f)};
    // About (99.8, 100.7). The halves meet near x = 139, so this point is some 40 pixels from the
    // seam and further still from the edges.
    const Vec2 middle = square.min + square.size() * Vec2(0.3f, 0.5f);
    // The flag chooses turning over moving. The striped picture is the opposite case, in which
    // even a small shift alters pixels all over.
    for (const auto& [name, texture, changed] :
         {std::tuple("moved", picture, false), std::tuple("turned", picture, true),
          std::tuple("of one colour throughout, moved", plain, false),
          std::tuple("striped and moved", striped, false)}) {
        SCOPED_TRACE(name);
        DrawList before;
        before.width = kWidth;
        before.height = kHeight;
        before.background = {0.9f, 0.8f, 0.6f, 1};
        // Stripes fill the screen beneath, so a place wrongly left unpainted along the square's
        // outline would show in the comparison.
        before.batches = {Quad({Vec2(0), Vec2(kWidth, kHeight)}, {1, 1, 1, 1}, striped),
                          Quad(square, {1, 1, 1, 1}, texture), Quad({Vec2(250, 20), Vec2(280, 50)}, {0, 0, 1, 0.5f})};
        DrawList after = before;
        if (changed) {
            // The corners are about 127 pixels from the middle, so this moves them by roughly half
            // a pixel.
            Turn(after.batches[1], 0.004f);
        } else {
            Move(after.batches[1], {0.3f, -0.2f});
        }
        // A second, separate change in the same draw; its area is part of the sum below as well.
        Move(after.batches[2], {0.5f, 0});
        KeptFrame kept;
        kept.Draw(before);
        const std::vector<Rect> areas = kept.Draw(after);
        EXPECT_EQ(kept.frame().pixels, Rasterize(after).pixels);
        // Well inside the left half.
        const bool middleDrawn = std::ranges::any_of(areas, [&](const Rect& area) { return area.Contains(middle); });
        float redrawn = 0;
        for (const Rect& area : areas) redrawn += area.size().x * area.size().y;
        // The square covers 197.9 * 160, about 31700 pixels. The striped one must be repainted in
        // full, while the others must stay below nine tenths of that, about 28500, and leave the
        // inside of the left half alone.
        if (texture == striped) {
            EXPECT_TRUE(middleDrawn);
            EXPECT_GE(redrawn, square.size().x * square.size().y);
        } else {
            EXPECT_FALSE(middleDrawn);
            EXPECT_LT(redrawn, 0.9f * square.size().x * square.size().y);
        }
    }
}

TEST(KeptFrame, AChangeOfSizeOrBackgroundOrOfMostOfTheScreenIsDrawnWhole) {
    DrawList before;
    before.width = kWidth;
    before.height = kHeight;
    before.batches = {Quad({Vec2(10), Vec2(50)}, {1, 0, 0, 1})};

    DrawList background = before, large = before, smaller = before;
    background.background = {0, 1, 0, 1};
    // Covers 300 * 160 of the 300 * 200 pixels, four fifths of the screen, which is enough to give
    // up on separate areas.
    large.batches.push_back(Quad({Vec2(0), Vec2(kWidth, kHeight * 0.8f)}, {0, 0, 1, 0.5f}));
    smaller.width = 100;
    for (const DrawList& after : {background, large, smaller}) {
        KeptFrame kept;
        kept.Draw(before);
        // Built from the new size: for `smaller` the one area is 100 by 200, not the old 300 by
        // 200.
        const std::vector<Rect> whole{{Vec2(0), Vec2(after.width, after.height)}};
        EXPECT_EQ(kept.Draw(after), whole);
        EXPECT_EQ(kept.frame().pixels, Rasterize(after).pixels);
    }
}

}  // namespace
}  // namespace engine
