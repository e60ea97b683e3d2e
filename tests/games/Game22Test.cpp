/*
 * Plays the Game22 scene, in which one friend after another waits for one of the things on a
 * shelf. Everything hangs on the controller's current iteration object: it names the wanted thing,
 * the skeleton whose animation shows the friend's mood, and the sound of a tap. The helpers read
 * it afresh on each call, so their answers change when the next friend comes. The tests cover
 * wrong and right gifts, taps on the friend, and a shelf that must stay in place between rounds.
 */
#include <gmock/gmock.h>

#include "engine/skeleton/Skeleton.h"
#include "games/Game22/Game22Controller.h"
#include "games/GameScene.h"

using namespace engine;
using CommonDragAndDropSystem::CommonDraggableElement;
using Quillo::Game22Controller;
using testing::Contains;

namespace {

constexpr float kUntilPlayable = 3;  // from a round's start until its things are on the shelf

struct Picnic : GameScene {
    Picnic() : GameScene("Game22") {}

    Game22Controller& game() const { return Get<Game22Controller>("/Game"); }
    const auto& shelved() const { return Get<CommonShelfController>("/Game/Shelf").shelfChilds; }
    // Follows the current round, so the same call names another thing once the next friend is on.
    CommonDraggableElement& wanted() const { return *game().IterationObject()->dragItem; }
    CommonDraggableElement& other() const {
        for (const auto& thing : shelved()) {
            if (thing.get() != &wanted()) return *thing;
        }
        throw std::runtime_error("only one thing on the shelf");
    }
    Vec2 Friend() const { return At(Find("/Friend")); }
    std::string Playing() const { return game().IterationObject()->skeletonObject->Current(0)->name(); }
    void Give(CommonDraggableElement& thing) { Drag(At(thing.object()), Friend()); }
    /// Gives the wanted thing and waits until the next friend's things are on the shelf.
    void NextRound() {
        Give(wanted());
        // The 3.2 seconds cover the gift and the friend's leaving; with the 3 of the set-up the
        // whole wait is 6.2.
        Wait(3.2f + kUntilPlayable);
    }
};

TEST(Game22Test, EachFriendTakesOnlyTheThingItThinksOf) {
    Picnic picnic;
    picnic.Wait(kUntilPlayable);
    std::set<const Skeleton*> friends;
    std::set<const CommonDraggableElement*> given;
    bool givenCameBack = false;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        friends.insert(picnic.game().IterationObject()->skeletonObject.get());
        ASSERT_EQ(picnic.shelved().size(), 3u);
        EXPECT_THAT(picnic.shelved(), Contains(Ref<CommonDraggableElement>(picnic.wanted())));

        // Any other thing makes the friend shake its head and flies back; a thing given before is free to take.
        CommonDraggableElement& other = picnic.other();
        // Tested against gifts of earlier rounds only, as this round's is added further down. It
        // records that a thing given before was on the shelf again and was tried as a wrong one.
        givenCameBack |= given.contains(&other);
        const Vec2 home = GameScene::At(other.object());
        EXPECT_FLOAT_EQ(other.transform().scale.x, 0.9f);
        EXPECT_TRUE(GameScene::OnScreen(Rect{home - 0.5f, home + 0.5f}));
        picnic.Give(other);
        // Reading the sounds empties the record, so they are kept in a variable for the two
        // checks.
        const auto sounds = picnic.Sounds();
        EXPECT_THAT(sounds, Contains("pick-up"));
        EXPECT_THAT(sounds, Contains("wrong"));
        EXPECT_EQ(picnic.Playing(), "wrong");
        picnic.Wait(2);
        EXPECT_EQ(picnic.Playing(), "idle");
        EXPECT_LT(glm::distance(GameScene::At(other.object()), home), 0.01f);

        // Noted before the giving, while wanted() still surely means this round's thing.
        given.insert(&picnic.wanted());
        picnic.Give(picnic.wanted());
        picnic.Wait(0.5f);
        EXPECT_EQ(picnic.Playing(), "right");
        EXPECT_FLOAT_EQ(picnic.wanted().transform().scale.x, 0) << "it vanished into the friend";
        picnic.Wait(3 + kUntilPlayable);
        EXPECT_EQ(picnic.Find("/Frame/Overlay/EndGamePopup").activeSelf(), round == 4);
    }
    EXPECT_EQ(friends.size(), 5u);
    EXPECT_TRUE(givenCameBack) << "no thing given came back, so the test proved nothing";
}

TEST(Game22Test, ATapPlaysOnceAtATimeAndOnlyWhileTheFriendWaits) {
    Picnic picnic;
    picnic.Wait(kUntilPlayable);
    const std::string call = picnic.game().IterationObject()->TapSound->name;
    picnic.Sounds();
    picnic.Press(picnic.Friend() + Vec2(0, 1));
    picnic.Release();
    // Only 0.2 seconds later the first tap's animation is still running, so the second tap must
    // add no sound. After the full second below, a tap is heard again.
    picnic.Wait(0.2f);
    picnic.Press(picnic.Friend() + Vec2(0, 1));
    picnic.Release();
    EXPECT_EQ(std::ranges::count(picnic.Sounds(), call), 1);
    EXPECT_EQ(picnic.Playing(), "tap");
    picnic.Wait(1);
    picnic.Press(picnic.Friend());
    picnic.Release();
    EXPECT_EQ(std::ranges::count(picnic.Sounds(), call), 1);

    picnic.Give(picnic.wanted());
    // Early enough that the same friend is still there: the silence comes from its having been
    // served, not from an empty stage.
    picnic.Wait(1);
    picnic.Press(picnic.Friend());
    picnic.Release();
    EXPECT_EQ(std::ranges::count(picnic.Sounds(), call), 0) << "not once the right thing is given";
}

TEST(Game22Test, AShelfWaitingForAThingToLandDoesNotSlideAwayInTheNextRound) {
    Picnic picnic;
    picnic.Wait(kUntilPlayable);
    // As returns cut short would leave them; the wanted thing is given all the same.
    for (const auto& thing : picnic.game().items) thing->isReturningBack = thing != picnic.wanted();
    picnic.NextRound();
    const float onStage = picnic.game()._shelfPositionX;
    EXPECT_NEAR(picnic.Find("/Game/Shelf").position().x, onStage, 0.01f);
    // With the flags cleared, a slide that was still waiting for the returns to end would start
    // now, and the 3 seconds that follow give it time to show.
    for (const auto& thing : picnic.game().items) thing->isReturningBack = false;  // as later returns would end them
    picnic.Wait(3);
    EXPECT_NEAR(picnic.Find("/Game/Shelf").position().x, onStage, 0.01f);
    // One more ordinary round shows that the shelf still comes back to its place afterwards.
    picnic.NextRound();
    EXPECT_NEAR(picnic.Find("/Game/Shelf").position().x, onStage, 0.01f);
}

}  // namespace
