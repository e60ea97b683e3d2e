/*
 * Plays the Game19 scene by dragging cargo from a shelf to two vessels, with positions taken from
 * the live objects and results read from the controller, the shelf and the sounds. Each round
 * offers a big and a small copy, which have to be looked up anew once the round's set-up has
 * ended. The timing of that set-up is itself under test, as is the size of the cargo on several
 * screen shapes.
 */
#include <gmock/gmock.h>

#include "engine/physics/BoxCollider.h"
#include "games/Game19/Game19Controller.h"
#include "games/GameScene.h"

using namespace engine;
using CommonDragAndDropSystem::CommonDraggableElement;
using testing::Contains;
using testing::Each;
using testing::Not;

namespace {

struct Harbour : GameScene {
    Harbour(int width = 2048, int height = 1536) : GameScene("Game19", width, height) {}

    Game19Controller& game() const { return Get<Game19Controller>("/Game"); }
    // Searches what the shelf holds now by the end of the name. It throws when nothing matches, so
    // a round that has not been set up fails with a message and not through a bad reference.
    CommonDraggableElement& Copy(const std::string& size) const {
        for (const auto& item : Get<CommonShelfController>("/Shelf").shelfChilds) {
            if (item->object().name.ends_with(size)) return *item;
        }
        throw std::runtime_error("no " + size + " copy on the shelf");
    }
    Vec2 Ship() const { return At(*game().dropAreaBig); }
    Vec2 Boat() const { return At(*game().dropAreaSmall); }
};

TEST(Game19Test, BigCargoGoesOnlyOnTheShipAndSmallOnlyOnTheBoatThenTheyLeave) {
    Harbour harbour;
    EXPECT_THAT(harbour.Sounds(), Contains("Game19/ship-horn"));
    harbour.Wait(6);

    std::set<std::string> pictures;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        CommonDraggableElement& big = harbour.Copy("-big");
        CommonDraggableElement& small = harbour.Copy("-small");
        pictures.insert(big.sprite().picture->name());
        if (round == 0) {
            // Swapped, each is refused with a wobble and goes back to its shelf place.
            for (auto [item, vessel] : {std::pair{&big, harbour.Boat()}, {&small, harbour.Ship()}}) {
                // Kept before the drag, since afterwards the object's own position no longer tells
                // where it came from.
                const Vec2 home = GameScene::At(item->object());
                harbour.Drag(home, vessel);
                EXPECT_THAT(harbour.Sounds(), Contains("wrong")) << item->object().name;
                harbour.Wait(2);
                EXPECT_FALSE(item->IsInstalled());
                EXPECT_LT(glm::distance(GameScene::At(item->object()), home), 0.01f);
            }
            EXPECT_EQ(harbour.game().correctPlacementCounter, 0);
        }
        // Small first: the order does not matter.
        harbour.Drag(GameScene::At(small.object()), harbour.Boat());
        harbour.Drag(GameScene::At(big.object()), harbour.Ship());
        harbour.Wait(1);
        EXPECT_TRUE(big.IsInstalled() && small.IsInstalled());
        EXPECT_EQ(big.object().parent(), &harbour.Find("/Vessels/Ship")) << "cargo rides with its vessel";
        EXPECT_EQ(small.object().parent(), &harbour.Find("/Vessels/Boat"));
        // The popup has to stay hidden through rounds 0 to 3 and be up one second after the fifth
        // pair is loaded.
        EXPECT_EQ(harbour.Find("/Frame/Overlay/EndGamePopup").activeSelf(), round == 4);
        harbour.Wait(1.5f);
    }
    EXPECT_EQ(pictures.size(), 5u) << "each picture once";
    // Aspect times half the height is half the width of the view, so the middle of the shelf has
    // gone past the right edge.
    EXPECT_GT(harbour.Find("/Shelf").position().x, Camera::Main()->aspect() * Camera::kUsualHalfHeight);
    harbour.Wait(3);
    EXPECT_GT(harbour.Find("/Vessels").position().x, 10) << "sailing off";
}

// The first round's cargo stands on the shelf before the vessels are ready for it: until its scale-in has ended,
// a drag takes nothing; then the same drag loads it.
TEST(Game19Test, NothingCanBeTakenWhileTheVesselsSailIn) {
    Harbour harbour;
    // The moment is narrow: the other tests wait 6 seconds and can then drag at once. The scale
    // check below fails if the cargo is not yet in sight, and the pick-up check fails if dragging
    // is already allowed.
    harbour.Wait(5.2f);  // the vessels are in and the cargo has scaled in, but the round's set-up has not ended
    CommonDraggableElement& big = harbour.Copy("-big");
    const Vec2 home = GameScene::At(big.object());
    ASSERT_GT(big.transform().scale.x, 0.5f * big.initScale) << "in sight";
    // Empties the record, so that the missing "pick-up" speaks of the next drag alone.
    harbour.Sounds();
    harbour.Drag(home, harbour.Ship());
    EXPECT_THAT(harbour.Sounds(), Not(Contains("pick-up")));
    harbour.Wait(1);
    EXPECT_FALSE(big.IsInstalled());
    EXPECT_LT(glm::distance(GameScene::At(big.object()), home), 0.01f);

    // Repeating the drag from the same spot shows that the first one failed because of its time
    // and not because it missed the cargo.
    harbour.Drag(home, harbour.Ship());
    EXPECT_THAT(harbour.Sounds(), Contains("pick-up"));
    harbour.Wait(1);
    EXPECT_TRUE(big.IsInstalled());
}

TEST(Game19Test, BothCopiesCanBeReachedOnEveryScreen) {
    for (const auto [width, height] : {std::pair{2400, 1080}, {1920, 1080}, {2048, 1536}, {1280, 1024}}) {
        SCOPED_TRACE(width);
        Harbour harbour(width, height);
        harbour.Wait(6);
        for (const char* size : {"-big", "-small"}) {
            const Rect area = harbour.Copy(size).object().Require<BoxCollider>().bounds();
            EXPECT_TRUE(GameScene::OnScreen(area)) << size;
            // The size is compared as pixels on a screen scaled to 1080, so one limit serves all
            // four screens.
            EXPECT_GE(GameScene::PixelsAt1080(area), 150) << size;
        }
    }
}

}  // namespace
