/*
 * Plays the Game20 scene, in which eight things on a shelf each have one place in a picture. The
 * controller's lists of items, slots and highlights run in parallel, and the helpers use a thing's
 * index in the first to reach the other two. One test places everything, starting with a wrong
 * drop, and the other checks layout and reach on four screen shapes.
 */
#include <gmock/gmock.h>

#include "engine/physics/BoxCollider.h"
#include "games/Game20/Game20Controller.h"
#include "games/GameScene.h"

using namespace engine;
using CommonDragAndDropSystem::CommonDraggableElement;
using Quillo::Game20Controller;
using testing::Contains;
using testing::Not;

namespace {

struct Camp : GameScene {
    Camp(int width = 2048, int height = 1536) : GameScene("Game20", width, height) {}

    Game20Controller& game() const { return Get<Game20Controller>("/Game"); }
    CommonShelfController& shelf() const { return Get<CommonShelfController>("/Shelf"); }
    // The thing at the front of the shelf changes after each placement, so a caller must keep the
    // reference for as long as it follows one thing.
    CommonDraggableElement& top() const { return *shelf().shelfChilds.at(0); }
    // A thing missing from the list gives the list's size, and the at() calls that use the index
    // then throw.
    int IndexOf(const CommonDraggableElement& item) const {
        const auto& items = game().items;
        return static_cast<int>(std::ranges::find(items, &item, &Ref<CommonDraggableElement>::get) - items.begin());
    }
    Object& SlotOf(const CommonDraggableElement& item) const { return *game().slots.at(IndexOf(item)); }
    float Glow(const CommonDraggableElement& item) const { return game().highlites.at(IndexOf(item))->color.a; }
};

TEST(Game20Test, EachThingFitsOnlyItsOwnPlaceAndTheEighthEndsTheGame) {
    Camp camp;
    camp.Wait(3);
    ASSERT_EQ(camp.shelf().shelfChilds.size(), 8u);

    // Dropped on another thing's place, the thing wobbles, goes back to the shelf and keeps its glow.
    CommonDraggableElement& first = camp.top();
    const Vec2 home = GameScene::At(first.object());
    // The next thing's place, wrapping round: index 7 goes to place 0.
    Object& elsewhere = *camp.game().slots.at((camp.IndexOf(first) + 1) % 8);
    camp.Drag(home, GameScene::At(elsewhere));
    EXPECT_THAT(camp.Sounds(), Contains("wrong"));
    camp.Wait(2);
    EXPECT_FALSE(first.IsInstalled());
    EXPECT_LT(glm::distance(GameScene::At(first.object()), home), 0.01f);
    EXPECT_EQ(camp.game().itemsComplete, 0);
    EXPECT_GT(camp.Glow(first), 0.4f);

    for (int placed = 0; placed < 8; ++placed) {
        SCOPED_TRACE(placed);
        CommonDraggableElement& item = camp.top();
        const Vec2 place = GameScene::At(camp.SlotOf(item));
        camp.Press(GameScene::At(item.object()));
        // The thing is held halfway and not released, which gives its place time to light up
        // before the glow is read.
        camp.MoveTo(glm::mix(GameScene::At(item.object()), place, 0.5f));
        camp.Wait(0.6f);
        EXPECT_GT(camp.Glow(item), 0.4f) << "the held thing's place glows";
        for (int step = 1; step <= 4; ++step) camp.MoveTo(glm::mix(GameScene::At(item.object()), place, 0.5f));
        // Let go a little beside the place on purpose: ending within 0.01 of it then proves that
        // the game moved the thing there, not the pointer.
        camp.MoveTo(place + Vec2(0.3f, -0.2f));
        camp.Release();
        camp.Wait(1.2f);
        EXPECT_TRUE(item.IsInstalled());
        EXPECT_LT(glm::distance(GameScene::At(item.object()), place), 0.01f);
        EXPECT_FLOAT_EQ(item.transform().scale.x, camp.SlotOf(item).scale.x);
        EXPECT_EQ(camp.Glow(item), 0);
        // The loop counts from 0, so 7 remain after the first placement and none after the eighth.
        EXPECT_EQ(camp.shelf().shelfChilds.size(), static_cast<size_t>(7 - placed));
        EXPECT_EQ(camp.Find("/Frame/Overlay/EndGamePopup").activeSelf(), placed == 7);
    }
}

TEST(Game20Test, ThePictureSuitsTheScreenAndEveryThingCanBeReached) {
    const struct {
        int width, height;
        float pictureX, itemScale;
    } screens[] = {
        {2400, 1080, 1.3f, 1}, {1920, 1080, 1.21f, 1}, {2048, 1536, -0.19f, 1}, {1280, 1024, -0.29f, 0.8232f}};
    // Only the narrowest shape, 1280 by 1024, shrinks the things, to 0.8232, and even there they
    // must keep the 150 pixels asked of the others.
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.width);
        Camp camp(screen.width, screen.height);
        camp.Wait(3);
        EXPECT_FLOAT_EQ(camp.Find("/Picture").position().x, screen.pictureX);
        const auto& shelved = camp.shelf().shelfChilds;
        // Looks at the first four things on the shelf, while the loop below covers every slot.
        for (size_t i = 0; i < 4; ++i) {
            const Rect area = shelved[i]->object().Require<BoxCollider>().bounds();
            EXPECT_FLOAT_EQ(shelved[i]->initScale, screen.itemScale);
            EXPECT_TRUE(GameScene::OnScreen(area));
            EXPECT_GE(GameScene::PixelsAt1080(area), 150);
        }
        for (const Ref<Object>& slot : camp.game().slots) {
            EXPECT_TRUE(GameScene::OnScreen(slot->Require<BoxCollider>().bounds())) << slot->name;
        }
    }
}

}  // namespace
