// Drawing only what changed gives, frame by frame, the bytes of the whole frame.
#include <gmock/gmock.h>

#include "engine/render/KeptFrame.h"
#include "engine/render/Rasterizer.h"
#include "engine/scene/World.h"
#include "play/HintPlayer.h"
#include "play/Lap.h"

namespace {

TEST(SoftwareDrawing, EveryFrameOfTheIntroMenuIslandAndAMashedGameDrawnInPartsIsTheWholeFrame) {
    constexpr int kWidth = 1000, kHeight = 700;  // not a whole number of tiles
    engine::KeptFrame kept;
    int frames = 0, inParts = 0, unchanged = 0, wrong = 0;
    drive::Options options;
    options.engine.screenWidth = kWidth;
    options.engine.screenHeight = kHeight;
    options.afterEachFrame = [&] {
        const engine::DrawList list = engine::DrawList::Collect();
        const std::vector<engine::Rect>& areas = kept.Draw(list);
        ++frames;
        unchanged += areas.empty();
        inParts += !areas.empty() && areas.front().size() != engine::Vec2(kWidth, kHeight);
        if (kept.frame().pixels != engine::Rasterize(list).pixels && ++wrong == 1) {
            ADD_FAILURE() << "frame " << frames << " at " << engine::World::Get().activeScene() << " differs";
        }
    };
    drive::Driver app(options);
    ASSERT_TRUE(play::GoToIsland(app));
    for (const float towards : {-1.f, -1.f, 1.f}) {
        app.Drag({kWidth * (0.5f - towards / 4), kHeight / 2.f}, {kWidth * (0.5f + towards / 4), kHeight / 2.f}, 0.5);
        app.Wait(0.5);
    }
    engine::World::Get().Send("[Scene Transition Controller]", "OpenScene", "Game19");
    ASSERT_TRUE(app.WaitUntil([&] { return app.scene() == "Game19"; }, 10));
    play::Mash(app, {kWidth, kHeight}, 4, 1);
    EXPECT_EQ(wrong, 0) << "of " << frames;
    // Most frames are drawn in parts, so that the comparison above is of drawing in parts.
    EXPECT_GT(inParts, frames / 2) << unchanged << " unchanged of " << frames;
}

}  // namespace
