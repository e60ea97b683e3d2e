/*
 * Plays the counting game through its scene, with a pointer dragging two groups of copies of one
 * thing onto two sides that show places for them. Market wraps the scene and reads the
 * controller's groups, the places still showing and the sounds. A side is told apart by its count
 * of visible places, so it has to be asked for before a drop covers them. The first test plays
 * twelve rounds with wrong, empty and right drops; the second places one group and waits for the
 * hint.
 */
#include <gmock/gmock.h>

#include "gameplay/CommonDragAndDropSystem/MultipleItemsHolder.h"
#include "gameplay/Hint/HintController.h"
#include "games/Game28/Game28Controller.h"
#include "games/GameScene.h"

using namespace engine;
using CommonDragAndDropSystem::CommonDraggableElement;
using Quillo::Game28Controller;
using testing::Contains;
using testing::Not;

namespace {

constexpr float kUntilPlayable = 3;  // from a round's start until both groups hang still
// 6.5 s in all: 3.5 s for the finished round to give way and 3 s for the new groups to hang still,
// so the loop's next pass starts playable.
constexpr float kUntilNextRound = 3.5f + kUntilPlayable;

struct Market : GameScene {
    explicit Market(int width = 2048, int height = 1536) : GameScene("Game28", width, height) {}

    Game28Controller& game() const { return Get<Game28Controller>("/Game"); }
    CommonDraggableElement& group(int i) const { return *game().draggableItems.at(i); }
    static int Copies(const CommonDraggableElement& group) {
        return static_cast<int>(group.multipleItemsHolder->rendObjects.size());
    }
    // Read off the first copy of group 0; at(0) throws if that group has no copies.
    std::string Thing() const { return group(0).multipleItemsHolder->rendObjects.at(0)->object().name; }
    /// The places the side shows, by counting them on screen.
    int Shown(const char* side) const {
        int shown = 0;
        for (const char* row : {"One", "Two", "Three"}) {
            // A place counts while its x scale is above 0.5. Places covered by a drop go to scale
            // 0, so a filled side counts 0 here.
            for (const auto& place : Find(fmt::format("/{}/{}", side, row)).children()) shown += place->scale.x > 0.5f;
        }
        return shown;
    }
    // Compares with the left side alone and takes the right for granted otherwise, so the two
    // counts must differ. With 3 places on the left and 2 on the right, a group of 2 gets
    // RightSide. Once the left is filled it shows 0, and the remaining group still gets RightSide.
    const char* SideOf(const CommonDraggableElement& group) const {
        return Shown("LeftSide") == Copies(group) ? "LeftSide" : "RightSide";
    }
    // The std::string makes this compare the text, not the two pointers.
    const char* OtherSide(const char* side) const { return side == std::string("LeftSide") ? "RightSide" : "LeftSide"; }
    void DropOn(CommonDraggableElement& group, const std::string& side) {
        Drag(At(group.object()), At(Find("/" + side)));
    }
};

TEST(Game28Test, EachGroupGoesOnlyToTheSideWithAsManyPlacesAndEveryThingComesOnce) {
    Market market;
    market.Wait(kUntilPlayable);
    std::set<std::string> things;
    // Holds both true and false, thus size 2, once the bigger count has stood on each side.
    std::set<bool> biggerOnTheLeft;
    for (int round = 0; round < 12; ++round) {
        const std::string thing = market.Thing();
        SCOPED_TRACE(thing);
        things.insert(thing);

        // The two sides show the counts that the thing's name has, one on each side.
        const glm::ivec2 counts = Game28Controller::GetNumberOfObjects(thing);
        const int left = market.Shown("LeftSide"), right = market.Shown("RightSide");
        // minmax puts each pair in order, so 5 left and 2 right match a name that gives 2 and 5.
        EXPECT_EQ(std::minmax(left, right), std::minmax(counts.x, counts.y));
        EXPECT_EQ(std::minmax(Market::Copies(market.group(0)), Market::Copies(market.group(1))),
                  std::minmax(counts.x, counts.y));
        biggerOnTheLeft.insert(left > right);
        // Empties the recorded sounds, so the checks below hear just their own drags.
        market.Sounds();

        // The other side wobbles it back with the wrong sound; beside both it comes back without one.
        for (int i = 0; i < 2; ++i) {
            CommonDraggableElement& group = market.group(i);
            const Vec2 home = GameScene::At(group.object());
            market.DropOn(group, market.OtherSide(market.SideOf(group)));
            EXPECT_THAT(market.Sounds(), Contains("wrong"));
            // The group must be back home before the next drag, which starts at the home point.
            market.Wait(1.5f);
            market.Drag(home, {0, -2.2f});
            EXPECT_THAT(market.Sounds(), Not(Contains("wrong")));
            market.Wait(1.5f);
            EXPECT_FALSE(group.IsInstalled());
            EXPECT_LT(glm::distance(GameScene::At(group.object()), home), 0.01f);
        }
        EXPECT_EQ(market.game().itemsComplete, 0);

        // On its own side its copies fly into the places, which they cover.
        for (int i = 0; i < 2; ++i) {
            CommonDraggableElement& group = market.group(i);
            const std::string side = market.SideOf(group);
            // Copies and places are kept by value before the drop, so the checks below don't
            // depend on what the holder does with its lists afterwards.
            const std::vector<Ref<Sprite>> copies = group.multipleItemsHolder->rendObjects;
            const auto places = group.multipleItemsHolder->childPositions;
            market.DropOn(group, side);
            EXPECT_THAT(market.Sounds(), Contains("put-in-place"));
            market.Wait(0.7f);
            EXPECT_TRUE(group.IsInstalled());
            for (std::size_t c = 0; c < copies.size(); ++c) {
                // Copy number c belongs on place number c; the order of both lists matters.
                EXPECT_LT(glm::distance(GameScene::At(copies[c]->object()), GameScene::At(*places.at(c))), 0.01f);
                EXPECT_EQ(places[c]->scale.x, 0);
            }
        }
        market.Wait(kUntilNextRound);
        // The popup must stay away until round 11, the twelfth and last, is done.
        EXPECT_EQ(market.Find("/Frame/Overlay/EndGamePopup").activeSelf(), round == 11);
    }
    EXPECT_EQ(things.size(), 12u);
    EXPECT_EQ(biggerOnTheLeft.size(), 2u) << "the bigger count should stand on either side";
}

TEST(Game28Test, AfterTheFirstPlacementTheHintShowsTheOtherGroup) {
    Market market;
    market.Wait(kUntilPlayable);
    CommonDraggableElement& first = market.group(0);
    market.DropOn(first, market.SideOf(first));
    const HintController& hand = *HintController::Instance();
    // Looks every 0.1 s for up to 12 s and stops as soon as the hand points at something.
    for (int tenth = 0; tenth < 120 && !hand.PointedAt(); ++tenth) market.Wait(0.1f);
    // An ASSERT, because the next line dereferences the optional position.
    ASSERT_TRUE(hand.PointedAt());
    EXPECT_LT(glm::distance(*hand.PointedAt(), GameScene::At(market.group(1).object())), 1.f);
}

}  // namespace
