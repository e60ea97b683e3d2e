/*
 * Runs the timed routines of Actions on a sprite and checks their values midway, at the end and
 * after their target is gone. The routines are started on a component of the Host object, so they
 * have a live runner even when Thing is destroyed. The tests move time on with the stage's Wait
 * and then read the object's fields directly.
 */
#include "core/Helpers/Actions.h"

#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "support/Stage.h"

using namespace engine;
using CommonDragAndDropSystem::Actions;

namespace {

class ActionsTest : public testing::Test {
protected:
    ActionsTest() { stage.Frames(); }

    Stage stage{"[{name: Host, Camera: {}}, {name: Thing, Sprite: {}}]"};
    // Members are initialised in the order they are declared, so stage must stay above these two
    // lookups.
    Component& host = *stage.Find("Host").components().front();
    Object& thing = stage.Find("Thing");
};

TEST_F(ActionsTest, TimedRoutinesPassThroughTheMiddleAndEndExactly) {
    // With a duration of 0 the end value is already set when Start returns.
    host.Start(Actions::ScaleOverSeconds(thing, Vec3(2), 0));
    EXPECT_EQ(thing.scale, Vec3(2));

    host.Start(Actions::MoveOverSeconds(thing, {4, 0, 0}, 1));
    host.Start(Actions::RotateOverSeconds(thing, 340.f, 1));
    host.Start(Actions::FadeOverTime(thing, 0, 1));
    stage.Wait(0.5f);
    EXPECT_NEAR(thing.position().x, 2, 0.1);
    // A turn to 340 degrees goes the short way round, by -20, so half the time gives -10.
    EXPECT_NEAR(thing.angle, -10, 0.5);
    EXPECT_NEAR(thing.Require<Sprite>().color.a, 0.5, 0.02);
    stage.Wait(0.6f);
    EXPECT_EQ(thing.position(), Vec3(4, 0, 0));
    EXPECT_EQ(thing.Require<Sprite>().color, (Color{1, 1, 1, 0}));
}

TEST_F(ActionsTest, RoutinesEndQuietlyWithTheirTarget) {
    // Two of these last 5 seconds and a move at speed 0 gets nowhere, so after one second only the
    // loss of the target can end them.
    const RoutineHandle routines[] = {host.Start(Actions::ScaleOverSeconds(thing, Vec3(2), 5)),
                                      host.Start(Actions::MoveOverSpeed(thing, {1, 0, 0}, 0)),
                                      host.Start(Actions::ChangeColorOverTime(thing, {0, 0, 0, 1}, 5))};
    stage.Wait(1);
    for (const RoutineHandle& routine : routines) EXPECT_TRUE(routine.running());
    thing.Destroy();
    stage.Frames(2);
    for (const RoutineHandle& routine : routines) EXPECT_FALSE(routine.running());
}

TEST_F(ActionsTest, TheWobbleSwingsAndComesToRest) {
    host.Start(Actions::ActionWrong(host, thing));
    stage.Wait(0.3f);
    EXPECT_NEAR(thing.angle, -15, 5);
    stage.Wait(0.45f);
    EXPECT_EQ(thing.angle, 0);
}

TEST_F(ActionsTest, SpeedsBecomeTimes) {
    EXPECT_NEAR(Actions::GetAnimationBetweenObjects({0, 0, 9}, {5.4f, 0, 0}, 2), 0.5, 1e-4);
    // 3 units at 6 a second take 0.5 seconds: still running after 0.4, done after 0.6.
    const RoutineHandle move = host.Start(Actions::MoveByXOverSpeed(thing, 3, 6));
    stage.Wait(0.4f);
    EXPECT_TRUE(move.running());
    stage.Wait(0.2f);
    EXPECT_FALSE(move.running());
    EXPECT_EQ(thing.position().x, 3);
}

TEST_F(ActionsTest, LoadPngNamesTheTextureAfterTheFile) {
    const std::string path = stage.dataFolder + "/app.icon.png";
    EXPECT_FALSE(Actions::LoadPNG(path));
    files::Write(path, "not a picture");
    // Bytes that are no picture still give a texture, 2 pixels wide; only a missing file gives
    // null.
    EXPECT_EQ(Actions::LoadPNG(path)->width(), 2);
    files::Write(path, Texture::Create(5, 5)->EncodePng());
    EXPECT_EQ(Actions::LoadPNG(path)->width(), 5);
    // The name ends at the first dot, so app.icon.png becomes app.
    EXPECT_EQ(Actions::LoadPNG(path)->name, "app");
}

}  // namespace
