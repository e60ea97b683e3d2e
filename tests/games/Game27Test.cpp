/*
 * Plays Game27 by dragging groups of things from the shelf to the pirates on deck, and checks that
 * only the group with one piece for each pirate is accepted. Deck reads the right group from the
 * controller but finds the pirates by their size on screen, so what is shown is compared with what
 * is asked. The right group belongs to the present shelf, so it is asked for anew in each round,
 * after a wait that brings the next shelf in.
 */
#include <gmock/gmock.h>

#include "engine/skeleton/Skeleton.h"
#include "gameplay/CommonDragAndDropSystem/MultipleItemsHolder.h"
#include "gameplay/Hint/HintController.h"
#include "games/Game27/Game27Controller.h"
#include "games/GameScene.h"

using namespace engine;
using CommonDragAndDropSystem::CommonDraggableElement;
using Quillo::Game27Controller;
using testing::Contains;

namespace {

constexpr float kUntilPlayable = 3.5f;  // from the start until the first shelf has arrived
constexpr float kUntilNextShelf = 6;    // from a placement until the next shelf has arrived

struct Deck : GameScene {
    Deck() : GameScene("Game27") {}

    Game27Controller& game() const { return Get<Game27Controller>("/Game"); }
    CommonDraggableElement& correct() const { return *game().shelfObject.GetCorrectObject(); }
    // Returns the first group that is not the right one, compared by address. It throws if there
    // is none, as a reference must refer to something.
    CommonDraggableElement& wrong() const {
        for (const auto& group : game().shelfObject.items) {
            if (group.get() != &correct()) return *group;
        }
        throw std::runtime_error("no other group on the shelf");
    }
    /// The pirates standing on deck, by looking at them.
    std::vector<const Quillo::PirateObject*> OnDeck() const {
        std::vector<const Quillo::PirateObject*> shown;
        for (const auto& pirate : game().pirateObjects) {
            // Pirates who are not taking part are shrunk rather than removed, so a scale above one
            // half tells who is on deck. The pointers refer into the controller's own list.
            if (pirate.skeletalAnimation->transform().scale.x > 0.5f) shown.push_back(&pirate);
        }
        return shown;
    }
    // Track 0 carries the lasting pose and track 1 the reaction laid over it. The track must have
    // a clip, since the result is dereferenced.
    static std::string Playing(const Quillo::PirateObject& pirate, int track) {
        return pirate.skeletalAnimation->Current(track)->name();
    }
    void Give(CommonDraggableElement& group, const Quillo::PirateObject& pirate) {
        Drag(At(group.object()), At(*pirate.dropArea));
    }
};

TEST(Game27Test, ThePiratesTakeOnlyTheGroupWithOnePieceEachAndCountOneToThreeTwice) {
    Deck deck;
    deck.Wait(kUntilPlayable);
    std::vector<int> counts;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const auto pirates = deck.OnDeck();
        counts.push_back(static_cast<int>(pirates.size()));
        ASSERT_EQ(deck.game().shelfObject.items.size(), 3u);
        EXPECT_EQ(deck.correct().multipleItemsHolder->rendObjects.size(), pirates.size());
        // Drops the sounds of the shelf's arrival, so those checked next belong to the drag.
        deck.Sounds();

        // Any other group makes them frown and goes back to its place on the shelf.
        CommonDraggableElement& other = deck.wrong();
        const Vec2 home = GameScene::At(other.object());
        deck.Give(other, *pirates.front());
        // Both clips must be among the sounds; others may be there too, so the match is not exact.
        EXPECT_THAT(deck.Sounds(), testing::IsSupersetOf({"wrong", "boing"}));
        for (const auto* pirate : pirates) EXPECT_EQ(Deck::Playing(*pirate, 1), "wrong");
        deck.Wait(2);
        EXPECT_LT(glm::distance(GameScene::At(other.object()), home), 0.01f);
        EXPECT_EQ(deck.OnDeck().size(), pirates.size()) << "a wrong group does not end the round";
        EXPECT_EQ(deck.game().currentIterationIndex, round);

        // The right one is taken on any of them, and each holds up one piece.
        const std::string holding = deck.game().iterationObjects[round].skeletalKey;
        // The wrong group went to the first pirate and the right one goes to the last, so with
        // several on deck more than one drop area is tried.
        deck.Give(deck.correct(), *pirates.back());
        EXPECT_THAT(deck.Sounds(), Contains("put-in-place"));
        // A copy of the list, so the checks below stay with the pieces just given, whatever
        // correct() returns later.
        const auto pieces = deck.correct().multipleItemsHolder->rendObjects;
        deck.Wait(1);
        // Piece i goes to pirate i, and each pirate has a separate holding place for every round.
        for (std::size_t i = 0; i < pirates.size(); ++i) {
            EXPECT_EQ(Deck::Playing(*pirates[i], 0), holding);
            EXPECT_LT(glm::distance(GameScene::At(pieces[i]->object()),
                                    GameScene::At(*pirates[i]->finalPositionTransform[round])),
                      0.01f);
        }
        // One second has already passed since the placement, so the two waits together make up the
        // full time.
        deck.Wait(kUntilNextShelf - 1);
        EXPECT_EQ(deck.Find("/Frame/Overlay/EndGamePopup").activeSelf(), round == 5);
    }
    // A set ignores order: the first three rounds must show one, two and three pirates, in
    // whatever order.
    EXPECT_THAT((std::set<int>{counts[0], counts[1], counts[2]}), testing::ElementsAre(1, 2, 3));
    // The second half must repeat the order of the first, for example 2, 1, 3 and again 2, 1, 3.
    EXPECT_EQ(std::vector(counts.begin(), counts.begin() + 3), std::vector(counts.begin() + 3, counts.end()));
}

TEST(Game27Test, TheHintAlwaysPointsAtTheRightGroup) {
    Deck deck;
    deck.Wait(kUntilPlayable);
    const HintController& hand = *HintController::Instance();
    for (int round = 0; round < 2; ++round) {
        // Looks every tenth of a second for up to 12 s and stops as soon as the hand points
        // somewhere, so the check does not depend on the exact delay.
        for (int tenth = 0; tenth < 120 && !hand.PointedAt(); ++tenth) deck.Wait(0.1f);
        ASSERT_TRUE(hand.PointedAt());
        EXPECT_LT(glm::distance(*hand.PointedAt(), GameScene::At(deck.correct().object())), 1.f) << round;
        deck.Give(deck.correct(), *deck.OnDeck().front());
        // By the end of this wait the hand must have stopped pointing; an old hint would end the
        // next search at once and be compared with the new group.
        deck.Wait(kUntilNextShelf);
    }
}

}  // namespace
