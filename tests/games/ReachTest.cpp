/*
 * Opens each listed game on four screen shapes, waits until it can be played and measures the
 * collider of every draggable thing then in view. The colliders are measured, not the pictures,
 * because they are what a finger has to hit.
 */
#include <gmock/gmock.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "gameplay/CommonDragAndDropSystem/CommonDraggableElement.h"
#include "games/GameScene.h"

using namespace engine;
using CommonDragAndDropSystem::CommonDraggableElement;

namespace {

// A mere overlap is enough, so a thing half off the screen still counts as shown and then fails
// the check that it is wholly on it.
bool Shows(const Rect& world) {
    const Vec2 low = GameScene::OnScreen(world.min), high = GameScene::OnScreen(world.max);
    return Rect{low, high}.Overlaps(Rect{Vec2(0), Screen::Get().size()});
}

TEST(ReachTest, EveryThingToDragIsWhollyOnScreenBigEnoughAndClearOfTheBackButton) {
    // Each number is how many seconds to wait after loading before the things are measured.
    const std::pair<const char*, float> games[] = {{"Game19", 6}, {"Game20", 3}, {"Game21", 5},    {"Game22", 3},
                                                   {"Game25", 3}, {"Game28", 3}, {"Game27", 3.5f}, {"Game30", 3}};
    for (const auto& [scene, untilPlayable] : games) {
        for (const auto [width, height] : {std::pair{2400, 1080}, {1920, 1080}, {2048, 1536}, {1280, 1024}}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", scene, width, height));
            GameScene game(scene, width, height);
            game.Wait(untilPlayable);
            int shown = 0;
            for (CommonDraggableElement* thing : World::Get().Find("/Game")->GetAllBelow<CommonDraggableElement>()) {
                const Rect area = thing->object().Require<BoxCollider>().bounds();
                // Things shrunk to almost nothing or wholly out of view are passed over, as they
                // cannot be dragged at that moment.
                if (thing->transform().scale.x < 0.1f || !Shows(area)) continue;
                ++shown;
                EXPECT_TRUE(GameScene::OnScreen(area)) << thing->object().name;
                EXPECT_GE(GameScene::PixelsAt1080(area), 150) << thing->object().name;
                EXPECT_TRUE(game.ClearOfBackButton(area)) << thing->object().name;
            }
            // Without this, a scene whose things were all passed over would succeed with nothing
            // measured.
            EXPECT_GE(shown, 2);
        }
    }
}

}  // namespace
