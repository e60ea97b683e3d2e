// Game 14 through the screen: the drifting shadows, what a wrong or an empty drop does, and the packs.
#include <gmock/gmock.h>

#include <set>

#include "drive/Driver.h"
#include "engine/base/Assets.h"
#include "engine/scene/World.h"
#include "gameplay/GameSystems/DragSystem/DraggableElement.h"
#include "gameplay/GameSystems/DragSystem/DropArea.h"
#include "support/Stage.h"

using namespace engine;
using Quillo::DragAndDropSystem::DraggableElement;
using Quillo::DragAndDropSystem::DropArea;
using testing::Contains;
using testing::IsEmpty;

namespace {

/// Owners are known by their component: a lifted one moves to another parent, and so to another path.
using Thing = Ref<DraggableElement>;

/// The owners in play that are still to be given their shadow.
std::vector<Thing> Waiting(const drive::Driver& app) {
    std::vector<Thing> things;
    for (const drive::SeenObject& seen : app.Objects("DraggableElement")) {
        auto& thing = World::Get().Find(seen.path)->Require<DraggableElement>();
        if (thing.IsSpawned() && !thing.IsHandled()) things.emplace_back(&thing);
    }
    return things;
}

/// Where on screen a shown shadow that takes the owner (`right`) or does not is now.
Vec2 ShadowFor(const drive::Driver& app, const Thing& thing, bool right) {
    for (const drive::SeenObject& seen : app.Objects("DropArea")) {
        const auto& takes = World::Get().Find(seen.path)->Require<DropArea>().availableItemsForDrop;
        if ((!takes.empty() && takes.front() == thing) == right) return seen.rect.center();
    }
    throw std::runtime_error("no such shadow");
}

Vec2 At(const drive::Driver& app, const Thing& thing) {
    return app.Find(thing->object().Path()).rect.center();
}

/// A finger that carries the owner to where the shadow was when it began, as a child following it by eye does.
void Carry(drive::Driver& app, Vec2 from, Vec2 to) {
    app.Down(0, from);
    constexpr int kSteps = 20;
    for (int step = 1; step <= kSteps; ++step) app.Move(0, from + (to - from) * (static_cast<float>(step) / kSteps));
    app.Wait(0.4);
    app.Up(0);
}

void WaitForTheFirstPack(drive::Driver& app) {
    app.Wait(1.5);
    app.TakeSounds();
}

TEST(Game14, AWrongShadowOrTheFloorSendsTheOwnerHomeUnlockedWithoutAdvancing) {
    drive::Driver app({.scene = "Game14"});
    WaitForTheFirstPack(app);
    const std::vector<Thing> owners = Waiting(app);
    ASSERT_EQ(owners.size(), 2u);
    const Thing& owner = owners.front();
    const Vec2 home = At(app, owner);

    for (const bool onTheFloor : {false, true}) {
        SCOPED_TRACE(onTheFloor ? "floor" : "wrong shadow");
        Carry(app, home, onTheFloor ? Vec2{home.x + 300, home.y} : ShadowFor(app, owner, false));
        EXPECT_THAT(app.TakeSounds(), Contains(onTheFloor ? "slide" : "wrong"));
        app.Wait(1.2);
        EXPECT_LT(glm::distance(At(app, owner), home), 2.f);
        EXPECT_TRUE(owner->enabled());
        EXPECT_THAT(Waiting(app), testing::UnorderedElementsAreArray(owners));
    }
    Carry(app, home, ShadowFor(app, owner, true));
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
    const Vec2 before = ShadowFor(app, owners[0], true);
    app.Wait(2);
    EXPECT_GT(std::abs(ShadowFor(app, owners[0], true).x - before.x), 20.f);

    Carry(app, At(app, owners[0]), ShadowFor(app, owners[0], true));
    app.Wait(0.8);
    ASSERT_TRUE(owners[0]->IsHandled());
    const float riding = At(app, owners[0]).x;
    app.Wait(1);
    EXPECT_GT(std::abs(At(app, owners[0]).x - riding), 10.f);

    Carry(app, At(app, owners[1]), ShadowFor(app, owners[1], true));
    app.Wait(0.8);
    ASSERT_TRUE(owners[1]->IsHandled());
    const float first = At(app, owners[0]).x, second = At(app, owners[1]).x;
    app.Wait(0.6);
    EXPECT_FLOAT_EQ(At(app, owners[0]).x, first);
    EXPECT_FLOAT_EQ(At(app, owners[1]).x, second);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game14, APairGivenLeavesAndTheNextComesUntilFourHavePlayed) {
    drive::Driver app({.scene = "Game14"});
    WaitForTheFirstPack(app);
    std::set<const DraggableElement*> seen;
    for (int pack = 0; pack < 4; ++pack) {
        SCOPED_TRACE(pack);
        const std::vector<Thing> owners = Waiting(app);
        ASSERT_EQ(owners.size(), 2u);
        for (const Thing& owner : owners) {
            EXPECT_TRUE(seen.insert(owner.get()).second);
            Carry(app, At(app, owner), ShadowFor(app, owner, true));
            app.Wait(0.8);
        }
        EXPECT_THAT(app.TakeSounds(), Contains("success"));
        app.Wait(2.2);
    }
    EXPECT_EQ(seen.size(), 8u);
    app.Wait(2);
    EXPECT_NO_THROW(app.Find("EndGamePopup"));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

// At the start of a drift and at its far end.
TEST(Game14, OwnersAndShadowsAreBigOnScreenAndClearOfTheBackButtonOnEveryShape) {
    for (const auto [width, height] :
         {std::pair(1280, 1024), std::pair(2048, 1536), std::pair(1920, 1080), std::pair(2400, 1080)}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Options options;
        options.scene = "Game14";
        options.engine.screenWidth = width;
        options.engine.screenHeight = height;
        drive::Driver app(options);
        WaitForTheFirstPack(app);
        const Rect back = app.Find("BackButton").rect;
        const Rect screen{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
        const float least = 150.f * static_cast<float>(height) / 1080;
        for (const double wait : {0.0, 27.0}) {
            app.Wait(wait);
            std::vector<Rect> touched;
            for (const Thing& thing : Waiting(app)) touched.push_back(app.Find(thing->object().Path()).rect);
            for (const drive::SeenObject& shadow : app.Objects("DropArea")) touched.push_back(shadow.rect);
            ASSERT_EQ(touched.size(), 4u);
            for (const Rect& rect : touched) {
                EXPECT_GE(std::min(rect.size().x, rect.size().y), least);
                EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max));
                EXPECT_FALSE(rect.Overlaps(back));
            }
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
