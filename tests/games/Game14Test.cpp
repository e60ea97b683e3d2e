// Game 14 through the screen: the drifting shadows, what a wrong or an empty drop does, and the packs.
#include <gmock/gmock.h>

#include <set>

#include "drive/Driver.h"
#include "engine/base/Assets.h"
#include "engine/scene/World.h"
#include "gameplay/GameSystems/DragSystem/DraggableElement.h"
#include "gameplay/GameSystems/DragSystem/DropArea.h"
#include "games/DragPlay.h"
#include "support/Stage.h"

using namespace engine;
using namespace drag_play;
using Quillo::DragAndDropSystem::DraggableElement;
using Quillo::DragAndDropSystem::DropArea;
using testing::Contains;
using testing::IsEmpty;

namespace {

TEST(Game14, AWrongShadowOrTheFloorSendsTheOwnerHomeUnlockedWithoutAdvancing) {
    drive::Driver app({.scene = "Game14"});
    WaitForTheFirstPack(app);
    const std::vector<Thing> owners = Waiting(app);
    ASSERT_EQ(owners.size(), 2u);
    const Thing& owner = owners.front();
    const Vec2 home = At(app, owner);

    for (const bool onTheFloor : {false, true}) {
        SCOPED_TRACE(onTheFloor ? "floor" : "wrong shadow");
        Carry(app, home, onTheFloor ? Vec2{home.x + 300, home.y} : PlaceFor(app, owner, false));
        EXPECT_THAT(app.TakeSounds(), Contains(onTheFloor ? "slide" : "wrong"));
        app.Wait(1.2);
        EXPECT_LT(glm::distance(At(app, owner), home), 2.f);
        EXPECT_TRUE(owner->enabled());
        EXPECT_THAT(Waiting(app), testing::UnorderedElementsAreArray(owners));
    }
    Carry(app, home, PlaceFor(app, owner, true));
    EXPECT_THAT(app.TakeSounds(), Contains("put-in-place"));
    app.Wait(1);
    EXPECT_TRUE(owner->IsHandled());
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

// The owner rides along in its shadow; once both stand in theirs, the pair holds still in mid-drift.
TEST(Game14, TheShadowsDriftUntilBothOwnersStandInThemAndThenHoldStill) {
    drive::Driver app({.scene = "Game14"});
    WaitForTheFirstPack(app);
    const std::vector<Thing> owners = Waiting(app);
    ASSERT_EQ(owners.size(), 2u);
    const Vec2 before = PlaceFor(app, owners[0], true);
    app.Wait(2);
    EXPECT_GT(std::abs(PlaceFor(app, owners[0], true).x - before.x), 20.f);

    Carry(app, At(app, owners[0]), PlaceFor(app, owners[0], true));
    app.Wait(0.8);
    ASSERT_TRUE(owners[0]->IsHandled());
    const float riding = At(app, owners[0]).x;
    app.Wait(1);
    EXPECT_GT(std::abs(At(app, owners[0]).x - riding), 10.f);

    Carry(app, At(app, owners[1]), PlaceFor(app, owners[1], true));
    app.Wait(0.8);
    ASSERT_TRUE(owners[1]->IsHandled());
    const float first = At(app, owners[0]).x, second = At(app, owners[1]).x;
    app.Wait(0.6);
    EXPECT_FLOAT_EQ(At(app, owners[0]).x, first);
    EXPECT_FLOAT_EQ(At(app, owners[1]).x, second);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game14, APairGivenLeavesAndTheNextComesUntilSixHavePlayed) {
    drive::Driver app({.scene = "Game14"});
    WaitForTheFirstPack(app);
    std::set<const DraggableElement*> seen;
    for (int pack = 0; pack < 6; ++pack) {
        SCOPED_TRACE(pack);
        const std::vector<Thing> owners = Waiting(app);
        ASSERT_EQ(owners.size(), 2u);
        for (const Thing& owner : owners) {
            EXPECT_TRUE(seen.insert(owner.get()).second);
            Carry(app, At(app, owner), PlaceFor(app, owner, true));
            app.Wait(0.8);
        }
        EXPECT_THAT(app.TakeSounds(), Contains("success"));
        app.Wait(2.2);
    }
    EXPECT_EQ(seen.size(), 12u);
    app.Wait(2);
    EXPECT_NO_THROW(app.Find("EndGamePopup"));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

// At the start of a drift and at its far end.
TEST(Game14, OwnersAndShadowsAreBigOnScreenAndClearOfTheBackButtonOnEveryShape) {
    for (const auto [width, height] : kScreens) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Driver app(OnScreen("Game14", width, height));
        WaitForTheFirstPack(app);
        for (const double wait : {0.0, 27.0}) {
            app.Wait(wait);
            const std::vector<Rect> touched = ThingsAndPlaces(app);
            ASSERT_EQ(touched.size(), 4u);
            ExpectTouchable(app, touched, width, height);
        }
    }
}

TEST(Game14, SceneDataThatBreaksItsNeedsIsRefusedAtLoad) {
    Stage stage;
    const std::string scene = *Assets::Get().ReadText("scenes/Game14.yaml");
    auto changed = [&](const std::string& from, const std::string& to) {
        std::string copy = scene;
        const size_t at = copy.find(from);
        if (at == std::string::npos) throw std::runtime_error("no " + from);
        return copy.replace(at, from.size(), to);
    };
    EXPECT_NO_THROW(stage.Open(scene, "Game14"));
    const std::pair<std::string, const char*> broken[] = {
        {changed("items: [/Rug/Left/Giraffe, /Rug/Right/Elephant]", "items: []"), "has no items"},
        {changed("accepts: /Rug/Left/Giraffe", "accepts: /Rug/Right/Elephant"), "could never be placed"},
        {changed(", disableMoveTrigger: /Game/Packs/Savanna/Steps/Hop", ""), "disableMoveTrigger"},
    };
    for (const auto& [data, reason] : broken) {
        SCOPED_TRACE(reason);
        EXPECT_THAT([&] { stage.Open(data, "Game14"); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(reason)));
    }
}

}  // namespace
