#include <gmock/gmock.h>

#include "games/Game21/Game21Controller.h"
#include "games/GameScene.h"

using namespace engine;
using CommonDragAndDropSystem::CommonDraggableElement;
using Quillo::Game21Controller;
using testing::Contains;

namespace {

struct Toys : GameScene {
    Toys() : GameScene("Game21") {}

    Game21Controller& game() const { return Get<Game21Controller>("/Game"); }
    /// The places of shelf 0, 1 or 2, all four of them, closed or not.
    std::vector<Object*> Shelf(int row) const {
        std::vector<Object*> places;
        for (const auto& child : Find("/Places").children().at(row)->children()) places.push_back(child.get());
        return places;
    }
    int KindOf(const CommonDraggableElement& toy) const {
        const auto& g = game();
        for (int kind = 0; kind < 3; ++kind) {
            const auto& list = kind == 0 ? g.blocks : kind == 1 ? g.balls : g.pyramids;
            if (std::ranges::count(list, &toy, &Ref<CommonDraggableElement>::get)) return kind;
        }
        return -1;
    }
    int RowOf(const CommonDraggableElement& toy) const {
        for (int row = 0; row < 3; ++row) {
            for (Object* place : Shelf(row)) {
                if (game().ItemOn(*place) == &toy) return row;
            }
        }
        return -1;
    }
    /// An unsorted toy, and a place on its own shelf whose toy belongs on the shelf the first one stands on, or not.
    std::pair<CommonDraggableElement*, Object*> FindMove(bool sortsBoth) const {
        for (const auto& toy : game().GetAllDraggableItems()) {
            if (toy->IsInstalled()) continue;
            for (Object* place : Shelf(KindOf(*toy))) {
                CommonDraggableElement* there = game().ItemOn(*place);
                if (!there->IsInstalled() && (KindOf(*there) == RowOf(*toy)) == sortsBoth) return {toy.get(), place};
            }
        }
        return {nullptr, nullptr};
    }
    void Move(CommonDraggableElement& toy, Object& place) {
        Drag(At(toy.object()), At(place) + Vec2(0.4f, 0.3f));
        Wait(1);
    }
};

TEST(Game21Test, AfterTheShuffleNoToyIsOnItsOwnShelf) {
    Toys toys;
    toys.Wait(5);
    for (int row = 0; row < 3; ++row) {
        int kinds[3] = {};
        for (Object* place : toys.Shelf(row)) ++kinds[toys.KindOf(*toys.game().ItemOn(*place))];
        EXPECT_EQ(kinds[row], 0);
        EXPECT_EQ(kinds[(row + 1) % 3], 2);
        EXPECT_EQ(kinds[(row + 2) % 3], 2);
    }
}

TEST(Game21Test, ADropSwapsTwoToysAndSortsEachThatLandsOnItsOwnShelf) {
    Toys toys;
    toys.Wait(5);

    // A toy dropped on another kind's shelf is refused and goes back.
    CommonDraggableElement& stray = *toys.game().blocks.at(0);
    const Vec2 home = GameScene::At(stray.object());
    Object& wrongShelf = *toys.Shelf(toys.RowOf(stray) == 1 ? 2 : 1).at(0);
    toys.Drag(home, GameScene::At(wrongShelf));
    EXPECT_THAT(toys.Sounds(), Contains("wrong"));
    toys.Wait(2);
    EXPECT_LT(glm::distance(GameScene::At(stray.object()), home), 0.01f);
    EXPECT_EQ(toys.game().counter, 0);

    // The toy standing there swaps over, and counts when it lands on its own shelf.
    auto [both, bothPlace] = toys.FindMove(true);
    ASSERT_TRUE(both);
    CommonDraggableElement& swapped = *toys.game().ItemOn(*bothPlace);
    const Vec2 from = GameScene::At(both->object());
    toys.Move(*both, *bothPlace);
    EXPECT_EQ(toys.game().counter, 2);
    EXPECT_TRUE(both->IsInstalled() && swapped.IsInstalled());
    EXPECT_LT(glm::distance(GameScene::At(swapped.object()), from), 0.01f);

    auto [one, onePlace] = toys.FindMove(false);
    ASSERT_TRUE(one);
    CommonDraggableElement& moved = *toys.game().ItemOn(*onePlace);
    toys.Move(*one, *onePlace);
    EXPECT_EQ(toys.game().counter, 3);
    EXPECT_FALSE(moved.IsInstalled());

    // A sorted place of its own shelf is closed to a toy of the same kind.
    auto [next, nextPlace] = toys.FindMove(false);
    if (!next) std::tie(next, nextPlace) = toys.FindMove(true);
    for (Object* place : toys.Shelf(toys.KindOf(*next))) {
        if (!toys.game().ItemOn(*place)->IsInstalled()) continue;
        const Vec2 start = GameScene::At(next->object());
        toys.Drag(start, GameScene::At(*place));
        EXPECT_THAT(toys.Sounds(), Contains("wrong"));
        toys.Wait(2);
        EXPECT_FALSE(next->IsInstalled());
        break;
    }

    // Sorting the rest ends the game with the twelfth toy.
    for (int turn = 0; turn < 12 && toys.game().counter < 12; ++turn) {
        auto [toy, place] = toys.FindMove(true);
        if (!toy) std::tie(toy, place) = toys.FindMove(false);
        ASSERT_TRUE(toy);
        EXPECT_FALSE(toys.Find("/Frame/Overlay/EndGamePopup").activeSelf());
        toys.Move(*toy, *place);
    }
    EXPECT_EQ(toys.game().counter, 12);
    EXPECT_TRUE(toys.Find("/Frame/Overlay/EndGamePopup").activeSelf());
}

TEST(Game21Test, AToyOnItsWayHomeThatIsSwappedOutGoesToItsNewPlace) {
    Toys toys;
    toys.Wait(5);
    // The toy on a place that another toy is about to take is sent home from far away...
    auto [taker, place] = toys.FindMove(false);
    ASSERT_TRUE(taker);
    CommonDraggableElement& homebound = *toys.game().ItemOn(*place);
    const Vec2 takerHome = GameScene::At(taker->object());
    toys.Drag(GameScene::At(homebound.object()), {-6.5f, -5});
    ASSERT_TRUE(homebound.isReturningBack);
    // ...and while it flies, its place is taken: it goes where the taker stood, and stays there among the toys at rest.
    toys.Drag(takerHome, GameScene::At(*place));
    toys.Wait(2);
    EXPECT_LT(glm::distance(GameScene::At(homebound.object()), takerHome), 0.01f);
    EXPECT_LT(glm::distance(GameScene::At(taker->object()), GameScene::At(*place)), 0.01f);
    EXPECT_FALSE(homebound.isReturningBack);
    EXPECT_TRUE(homebound.object().children().front()->activeSelf());
    EXPECT_EQ(homebound.sprite().order, homebound.defaultSortingLayer);
}

}  // namespace
