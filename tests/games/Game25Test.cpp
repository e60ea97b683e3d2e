/*
 * Drags the animals of Game25 to the sea and the meadow and checks where they end up, then checks
 * placement on several screen shapes. Shore opens the scene and ties a dragged item to its record
 * in the controller, which says which side it belongs to, where it finally stands and which shadow
 * appears. Drags start only after a wait that lets the shelf arrive. The test of screen shapes
 * needs no game and builds a tiny stage of its own.
 */
#include <gmock/gmock.h>

#include "engine/physics/BoxCollider.h"
#include "games/Game25/Game25Controller.h"
#include "games/GameScene.h"

using namespace engine;
using CommonDragAndDropSystem::CommonDraggableElement;
using Quillo::Game25Controller;
using Quillo::Game25ItemsDataHolder;
using testing::Contains;

namespace {

struct Shore : GameScene {
    Shore(int width = 2048, int height = 1536) : GameScene("Game25", width, height) {}

    Game25Controller& game() const { return Get<Game25Controller>("/Game"); }
    CommonShelfController& shelf() const { return Get<CommonShelfController>("/Shelf"); }
    // Finds the record by the item's address, not by its name. The item must be one of gameItems,
    // since the search result is dereferenced as it is.
    const Game25ItemsDataHolder& RecordOf(const CommonDraggableElement& item) const {
        return *std::ranges::find(game().gameItems, &item,
                                  [](const Game25ItemsDataHolder& record) { return record.itemObject.get(); });
    }
    // Compares with the land area alone, so an item with another drop area counts as a sea animal.
    bool OnLand(const CommonDraggableElement& item) const { return RecordOf(item).dropArea == game().dropAreaLand; }
    Vec2 Area(bool land) const { return At(land ? *game().dropAreaLand : *game().dropAreaSea); }
};

TEST(Game25Test, EachAnimalGoesOnlyToItsOwnSideAndGetsItsShadowThere) {
    Shore shore;
    shore.Wait(3);

    // A farm animal let go in the sea, or a sea animal on the meadow, wobbles and goes back to the shelf.
    CommonDraggableElement& first = *shore.shelf().shelfChilds.at(0);
    const Vec2 home = GameScene::At(first.object());
    // The negation picks the side where the animal does not belong.
    shore.Drag(home, shore.Area(!shore.OnLand(first)));
    EXPECT_THAT(shore.Sounds(), Contains("wrong"));
    shore.Wait(2);
    EXPECT_FALSE(first.IsInstalled());
    EXPECT_LT(glm::distance(GameScene::At(first.object()), home), 0.01f);

    // Takes the front of the shelf each time, which relies on a placed animal leaving shelfChilds;
    // otherwise the same one would be dragged again.
    for (int placed = 0; placed < 8; ++placed) {
        SCOPED_TRACE(placed);
        CommonDraggableElement& animal = *shore.shelf().shelfChilds.at(0);
        const Game25ItemsDataHolder& record = shore.RecordOf(animal);
        // Decides the area, the sideways shift of the drop and the expected sound. The drop is 1.5
        // units off the middle of the area, so arriving at the final place is the animal's own
        // doing.
        const bool land = shore.OnLand(animal);
        // Anywhere on its side will do; it walks or swims to its own place.
        shore.Drag(GameScene::At(animal.object()), shore.Area(land) + Vec2(land ? 1.5f : -1.5f, 1));
        EXPECT_THAT(shore.Sounds(), Contains(land ? "Game25/farm" : "splash"));
        shore.Wait(1.5f);
        EXPECT_TRUE(animal.IsInstalled());
        EXPECT_LT(glm::distance(GameScene::At(animal.object()), GameScene::At(*record.finalPositionTransform)), 0.01f);
        EXPECT_FLOAT_EQ(record.shadowObject->color.a, 1);
        EXPECT_EQ(shore.game().itemsComplete, placed + 1);
        // The popup must stay hidden through the first seven and show with the eighth.
        EXPECT_EQ(shore.Find("/Frame/Overlay/EndGamePopup").activeSelf(), placed == 7);
    }
}

TEST(Game25Test, PlacesFollowTheScreenShapeByItsRoundedRatio) {
    // With a height of 1000 the ratio is the width with the point moved: 1777 rounds to 1.78 and
    // gets x 3, 1774 rounds to 1.77 and gets 2. Likewise 1549 counts as 1.55 and gets 2, while
    // 1544 counts as 1.54 and gets 1.
    const struct {
        int width;
        float x;
    } screens[] = {{1777, 3}, {1774, 2}, {1896, 4}, {1549, 2}, {1544, 1}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.width);
        EngineOptions options;
        options.screenWidth = screen.width;
        options.screenHeight = 1000;
        Stage stage(R"(
- {name: Spot, MovePositions: {_tablet: [1, 0], _lessPhoneMoreTablet: [2, 0], _phone: [3, 0], _longPhone: [4, 0]}}
)",
                    options);
        // The four places differ only in x, so x alone tells which one was chosen.
        EXPECT_FLOAT_EQ(stage.Find("Spot").position().x, screen.x);
    }
}

TEST(Game25Test, EveryAnimalCanBeReachedAndEveryPlaceIsOnScreen) {
    // The shapes run from a wide 2.22 down to a nearly square 1.25.
    for (const auto [width, height] : {std::pair{2400, 1080}, {1920, 1080}, {2048, 1536}, {1280, 1024}}) {
        SCOPED_TRACE(width);
        Shore shore(width, height);
        shore.Wait(3);
        for (size_t i = 0; i < 4; ++i) {
            const Rect area = shore.shelf().shelfChilds[i]->object().Require<BoxCollider>().bounds();
            EXPECT_TRUE(GameScene::OnScreen(area));
            EXPECT_GE(GameScene::PixelsAt1080(area), 150);
        }
        for (const Game25ItemsDataHolder& record : shore.game().gameItems) {
            const Vec2 place = GameScene::At(*record.finalPositionTransform);
            const float half = record.finalPositionTransform->scale.x;  // things are two units across
            // The square reaches half to each side of the place, so all of the animal must be on
            // screen and not just its middle.
            EXPECT_TRUE(GameScene::OnScreen(Rect{place - half, place + half})) << record.itemObject->object().name;
        }
    }
}

}  // namespace
