/*
 * Plays the orange-tree game, in which a tap on the current orange makes the climber jump to its
 * branch while the camera follows upwards. Three tests run on scenes built from the scene file's
 * data: a whole climb to the top, the climber's cheer, and a start moved to the middle line; the
 * last feeds in broken scene data. Current() drives the climb by finding the one orange that takes
 * taps. Taking the sounds also empties them, so each check covers the time since the one before.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "drive/Driver.h"
#include "engine/base/BuildInfo.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "games/DragPlay.h"
#include "games/Game29/Game29Controller.h"
#include "support/Stage.h"

using namespace engine;
using Quillo::CharacterJump;
using Quillo::FinalOrange;
using Quillo::Orange;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

// The camera's highest y. In the climb the camera has to rise with each jump, and may stand still
// just when it is here.
constexpr float kTopOfTheTree = 20.17f;

std::vector<Orange*> Oranges() {
    return World::Get().Find("/Game/Oranges")->GetAllBelow<Orange>();
}

/// The orange that is to be tapped now.
Orange* Current() {
    // Takes the first orange that is unclicked and has its collider enabled. Null means no orange
    // is left to tap, which ends the climb loop.
    for (Orange* orange : Oranges()) {
        if (!orange->IsClicked() && orange->object().Require<BoxCollider>().enabled()) return orange;
    }
    return nullptr;
}

Object& Climber() {
    return *World::Get().Find("/Climber");
}

// Returns the whole scene as text. A file that can't be opened gives an empty string, which the
// caller's search for the start position then catches.
std::string SceneFile() {
    std::ifstream file(std::string(build::AssetsFolder()) + "/scenes/Game29.yaml");
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Game29Test, EachOrangeTappedTakesTheClimberUpToItsBranchUntilTheTop) {
    drive::Driver app({.scene = "Game29"});
    app.Wait(0.5);
    float camera = World::Get().Find("/Frame/Camera")->position().y;
    int jumps = 0;
    for (Orange* next = Current(); next; next = Current(), ++jumps) {
        SCOPED_TRACE(jumps);
        const Vec3 from = Climber().position();
        // An orange further up is not yet the one: it takes no tap.
        Orange* later = Oranges().back();
        // Skipped when the last orange is itself the current one, or when its centre has no
        // positive y on the screen to tap at.
        if (later != next && app.Find(later->object().Path()).rect.center().y > 0) {
            app.Tap(app.Find(later->object().Path()).rect.center());
            EXPECT_THAT(app.TakeSounds(), Not(Contains("jump")));
        }
        // Every other time, one of the orange's little group is tapped in its place.
        const auto& group = next->Group();
        // An odd jump, or an orange without a group, taps the orange itself; an even jump taps the
        // last of its group. So jump 0 goes to a little one if there is any, and jump 1 to the
        // orange.
        const std::string target = group.empty() || jumps % 2 ? next->object().Path() : group.back()->Path();
        app.Tap(app.Find(target).rect.center());
        // The second tap comes while the climber is already on its way and must not start another
        // jump, hence exactly one sound below.
        app.Tap(app.Find(target).rect.center());
        EXPECT_EQ(std::ranges::count(app.TakeSounds(), "jump"), 1);
        // The skeleton's own event sounds the landing, as the feet touch the branch.
        app.Wait(0.6);
        // Nothing at 0.6 s and one landing by 0.9 s pins the sound to that stretch of the jump.
        EXPECT_THAT(app.TakeSounds(), Not(Contains("land")));
        app.Wait(0.3);
        EXPECT_EQ(std::ranges::count(app.TakeSounds(), "land"), 1);
        app.Wait(0.4);
        // Compared exactly, 1.3 s after the taps, when the climber has come to rest on the landing
        // spot.
        EXPECT_EQ(Vec2(Climber().position()), Vec2(next->GetPosition()));
        // The sign of x must change with each jump: the branches alternate between left and right
        // of the middle line.
        EXPECT_NE(from.x > 0, Climber().position().x > 0);
        const float now = World::Get().Find("/Frame/Camera")->position().y;
        EXPECT_TRUE(now > camera || now == kTopOfTheTree);
        EXPECT_LE(now, kTopOfTheTree);
        camera = now;
    }
    // Guards against a climb that ended early because Current() found nothing.
    EXPECT_GE(jumps, 8);
    EXPECT_FLOAT_EQ(camera, kTopOfTheTree);
    EXPECT_EQ(Climber().Require<Skeleton>().Current(0)->name(), "fun-right");
    EXPECT_TRUE(app.WaitUntil([] { return World::Get().Find("/Frame/Overlay/EndGamePopup")->active(); }, 2));

    // No orange that was taken is left on the tree.
    app.Wait(1);
    for (Orange* orange : Oranges()) EXPECT_TRUE(!orange->object().active() || orange->object().scale.x == 0);
    // The little oranges must be gone from the tree altogether, so one that is still found fails
    // by its path.
    for (FinalOrange* little : World::Get().Find("/Game/Oranges")->GetAllBelow<FinalOrange>()) {
        ADD_FAILURE() << little->object().Path() << " is still there";
    }
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game29Test, TheClimberCheersWhenTappedButNotWhileJumpingOrCheering) {
    drive::Driver app({.scene = "Game29"});
    app.Wait(0.5);
    // Looks the climber up anew at each call, since it moves and the camera does too.
    const auto climber = [&] { return app.Find("/Climber").rect.center(); };
    app.TakeSounds();
    app.Tap(climber());
    app.Tap(climber());
    EXPECT_EQ(app.TakeSounds(), std::vector<std::string>{"orvel-joy"});
    // Lets the cheer finish, so that the tap on the orange is free to start a jump.
    app.Wait(2.3);
    app.Tap(app.Find(Current()->object().Path()).rect.center());
    // Half a second in, the climber is still in the air: the climb test hears no landing before
    // 0.6 s.
    app.Wait(0.5);
    app.Tap(climber());
    EXPECT_THAT(app.TakeSounds(), Not(Contains("orvel-joy")));
    // 1.1 s after the tap on the orange the jump is over, and a cheer is possible again.
    app.Wait(0.6);
    app.Tap(climber());
    EXPECT_THAT(app.TakeSounds(), Contains("orvel-joy"));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game29Test, AClimberOnTheMiddleLineJumpsTowardsTheLandingSpot) {
    Stage stage;
    const std::string start = "at: [-2.5, -4.3]";
    std::string scene = SceneFile();
    // Without the exact text the replace below would throw, so a changed start position fails here
    // first.
    ASSERT_NE(scene.find(start), std::string::npos);
    scene.replace(scene.find(start), start.size(), "at: [0, -4.3]");
    stage.Open(scene, "Game29");
    stage.Frames(2);
    const Orange* first = Current();
    // The orange's world position is turned into screen coordinates, which the finger input takes.
    Input::Get().FingerDown(1, Camera::MainToScreen() * Vec2(first->transform().position()));
    // A frame runs between press and release so that the game sees the finger down.
    stage.Frames();
    Input::Get().FingerUp(1);
    stage.Wait(1.5);
    EXPECT_EQ(Vec2(Climber().position()), Vec2(first->GetPosition()));
    EXPECT_NE(Current(), first);
    EXPECT_NE(Current(), nullptr);
}

TEST(Game29Test, SceneDataThatBreaksTheGamesNeedsIsRefused) {
    const std::string group =
        "leftOranges: [/Game/Oranges/Orange2Little1, /Game/Oranges/Orange2Little2, "
        "/Game/Oranges/Orange2Little3]";
    // Each entry swaps one piece of the scene text for another and gives words of the expected
    // refusal: a landing spot at x 0, a group of two, and a group member that is no little orange.
    drag_play::ExpectRefusedAtLoad(
        "Game29",
        {
            {"positionToLand: [2.5, 4.5]", "positionToLand: [0, 4.5]", "its landing spot is on the middle line"},
            {group, "leftOranges: [/Game/Oranges/Orange2Little1, /Game/Oranges/Orange2Little2]", "not two"},
            {group, "leftOranges: [/Climber]", "needs a box collider and a FinalOrange"},
        });
}

}  // namespace
