// Game 14 through the screen: the drifting shadows, what a wrong or an empty drop does, and the packs.
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/scene/World.h"
#include "games/DragPlay.h"

using namespace engine;
using namespace drag_play;
using testing::IsEmpty;

namespace {

TEST(Game14, AWrongShadowOrTheFloorSendsTheOwnerHomeUnlockedWithoutAdvancing) {
    ExpectWrongDropsSendTheFirstThingHome("Game14", 2, {300, 0});
}

// The owner rides along in its shadow; once both stand in theirs, the pair holds still in mid-drift.
TEST(Game14, TheShadowsDriftUntilBothOwnersStandInThemAndThenHoldStill) {
    drive::Driver app({.scene = "Game14"});
    WaitForTheFirstPack(app);
    const std::vector<Thing> owners = Waiting(app);
    ASSERT_EQ(owners.size(), 2u);
    // The shadow moves, so this is only where it stood at that moment. Later steps call PlaceFor
    // again instead of reusing it.
    const Vec2 before = PlaceFor(app, owners[0], true);
    app.Wait(2);
    // The absolute value lets the drift run either way; only its size matters, more than 20 in two
    // seconds.
    EXPECT_GT(std::abs(PlaceFor(app, owners[0], true).x - before.x), 20.f);

    Carry(app, At(app, owners[0]), PlaceFor(app, owners[0], true));
    app.Wait(0.8);
    ASSERT_TRUE(owners[0]->IsHandled());
    // Taken once the owner is handled, so the move measured over the next second is the shadow's
    // drift and not the end of the carry.
    const float riding = At(app, owners[0]).x;
    app.Wait(1);
    EXPECT_GT(std::abs(At(app, owners[0]).x - riding), 10.f);

    Carry(app, At(app, owners[1]), PlaceFor(app, owners[1], true));
    app.Wait(0.8);
    ASSERT_TRUE(owners[1]->IsHandled());
    // Both are read after the second owner is handled. The 0.6 seconds that follow must leave them
    // unchanged, where a lone owner moved by more than 10 in one second.
    const float first = At(app, owners[0]).x, second = At(app, owners[1]).x;
    app.Wait(0.6);
    EXPECT_FLOAT_EQ(At(app, owners[0]).x, first);
    EXPECT_FLOAT_EQ(At(app, owners[1]).x, second);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game14, APairGivenLeavesAndTheNextComesUntilSixHavePlayed) {
    drive::Driver app({.scene = "Game14"});
    WaitForTheFirstPack(app);
    EXPECT_EQ(GiveEveryPack(app, 6, 2).size(), 12u);
    ExpectTheEnd(app, 2);
}

// At the start of a drift and at its far end.
TEST(Game14, OwnersAndShadowsAreBigOnScreenAndClearOfTheBackButtonOnEveryShape) {
    OnEveryScreen("Game14", [](drive::Driver& app, int width, int height) {
        // The waits add up in one running game: the first check comes at once, the second 27
        // seconds later.
        for (const double wait : {0.0, 27.0}) {
            app.Wait(wait);
            const std::vector<Rect> touched = ThingsAndPlaces(app);
            // Two owners and their two shadows.
            ASSERT_EQ(touched.size(), 4u);
            ExpectTouchable(app, touched, width, height);
        }
    });
}

TEST(Game14, SceneDataThatBreaksItsNeedsIsRefusedAtLoad) {
    // Each row holds scene text, what replaces it, and words the refusal must contain.
    ExpectRefusedAtLoad("Game14",
                        {
                            {"items: [/Rug/Left/Giraffe, /Rug/Right/Elephant]", "items: []", "has no items"},
                            {"owner: /Rug/Left/Giraffe", "owner: /Rug/Right/Elephant", "could never be placed"},
                            {", disableMoveTrigger: /Game/Packs/Savanna/Steps/Hop", "", "disableMoveTrigger"},
                        });
}

}  // namespace
