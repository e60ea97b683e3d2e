/*
 * Checks the shelf's arithmetic on small stages written as text, with no game around it. OpenShelf
 * builds a camera, a hint hand, the wanted number of items and a shelf, and the tests then compare
 * positions with values worked out by hand. The view is 10.8 units high, as is the shelf at full
 * scale, so its top and bottom lie at 5.4 and -5.4.
 */
#include <gmock/gmock.h>

#include "engine/render/Sprite.h"
#include "games/Game26/CustomShelf.h"
#include "support/Stage.h"

using namespace engine;
using Quillo::CustomShelf;

namespace {

// Only the length of items counts, not its characters: "12" makes I1 and I2, each 2 by 2 units,
// and the default makes a shelf with no items.
Stage OpenShelf(int width, int height, const std::string& items = "", float shelfScale = 1) {
    EngineOptions options;
    options.screenWidth = width;
    options.screenHeight = height;
    std::string scene = R"(
- {name: Camera, Camera: {}}
- {name: Hand, Sprite: {picture: common/hint-hand}, HintController: {hintSpriteRenderer: .}}
)";
    std::string list;
    for (int i = 1; i <= static_cast<int>(items.size()); ++i) {
        scene += fmt::format(
            "- {{name: I{}, Sprite: {{picture: common/card, width: 2, height: 2}}, CommonDraggableElement: {{}}}}\n",
            i);
        // The comma goes before every path but the first, so two items give "/I1, /I2".
        list += fmt::format("{}/I{}", i > 1 ? ", " : "", i);
    }
    scene += fmt::format(
        "- {{name: Shelf, scale: {}, Sprite: {{picture: common/shelf, width: 4, height: 10.8}}, "
        "CustomShelf: {{shelfMoveDuration: 0.2, shelfChilds: [{}]}}}}\n",
        shelfScale, list);
    return Stage(scene, options);
}

TEST(Game26ShelfTest, SlidesInToTheRightEdgeLessItsCutAndOutToTwiceItsPlace) {
    // beyondEdge is how far the shelf's right side lies past the screen's, and column is the
    // expected PaddingLeft. On the widest screen nothing is cut off.
    const struct {
        int width, height;
        float beyondEdge, column;
    } cases[] = {{2048, 1536, 1.2f, -0.6f}, {1920, 1080, 1.2f, -0.6f}, {2400, 1080, 0, -0.528425f}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", each.width, each.height));
        Stage stage = OpenShelf(each.width, each.height);
        auto& shelf = stage.Get<CustomShelf>("Shelf");
        shelf.AllignShelfToRight();
        // Twice the shelfMoveDuration of 0.2, so the slide has ended before anything is measured.
        stage.Wait(0.4f);
        // Half the view's width in units: 7.2 for 2048x1536, 9.6 for 1920x1080 and 12 for
        // 2400x1080.
        const float halfWidth = 5.4f * static_cast<float>(each.width) / static_cast<float>(each.height);
        EXPECT_NEAR(stage.Get<Sprite>("Shelf").bounds().max.x - halfWidth, each.beyondEdge, 1e-3);
        EXPECT_NEAR(shelf.PaddingLeft(), each.column, 1e-4);

        // On 2048x1536 the right side stands at 7.2 + 1.2 = 8.4, and half the width of 4 puts the
        // middle at 6.4.
        const float in = stage.Find("Shelf").position().x;
        shelf.MoveShelfOutOfScreen();
        stage.Wait(0.4f);
        EXPECT_NEAR(stage.Find("Shelf").position().x, 2 * in, 1e-3);
        // Each call doubles the place the shelf has at that time, so a second one moves it again:
        // 6.4, then 12.8, then 25.6.
        shelf.MoveShelfOutOfScreen();
        stage.Wait(0.4f);
        EXPECT_NEAR(stage.Find("Shelf").position().x, 4 * in, 1e-3);
    }
}

TEST(Game26ShelfTest, LaysOutEveryItemFromTheTopWithTheGapsOfThoseThatFit) {
    {
        Stage empty = OpenShelf(2048, 1536);
        // With no items the whole height is a single gap.
        EXPECT_NEAR(empty.Get<CustomShelf>("Shelf").Spacing(), 10.8f, 1e-4);
    }
    {
        // Four of the five fit with their gaps; the fifth stands below the shelf's bottom.
        Stage stage = OpenShelf(2048, 1536, "12345");
        const auto& shelf = stage.Get<CustomShelf>("Shelf");
        // Four items take 8 of the 10.8 units, and the remaining 2.8 are shared by five gaps,
        // those above the first and below the last included: 0.56 each.
        EXPECT_NEAR(shelf.Spacing(), (10.8f - 8) / 5, 1e-4);
        // The first is at 5.4 - 0.56 - 1 = 3.84, and each next one is 2 + 0.56 lower. The fifth,
        // at -6.4, lies under the bottom at -5.4.
        const float expected[] = {3.84f, 1.28f, -1.28f, -3.84f, -6.4f};
        for (int i = 0; i < 5; ++i) {
            const auto& item = stage.Get<CustomShelf::Element>(fmt::format("I{}", i + 1));
            EXPECT_NEAR(item.positionToReturnIfWrong.y, expected[i], 1e-3) << i;
        }
    }

    // A shelf drawn at half its size measures its gaps by what it shows, one item of 2 with gaps of (5.4 - 2) / 2,
    // but starts the column from half its picture's own height: 5.4 - 1.7 - 1.
    Stage half = OpenShelf(2048, 1536, "12", 0.5f);
    EXPECT_NEAR(half.Get<CustomShelf>("Shelf").Spacing(), 1.7f, 1e-4);
    EXPECT_NEAR(half.Get<CustomShelf::Element>("I1").positionToReturnIfWrong.y, 2.7f, 1e-3);
    // One item's height and one gap below the first: 2.7 - 3.7 = -1.
    EXPECT_NEAR(half.Get<CustomShelf::Element>("I2").positionToReturnIfWrong.y, 2.7f - 2 - 1.7f, 1e-3);
}

}  // namespace
