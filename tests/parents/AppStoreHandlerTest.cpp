/*
 * Checks the store handler's messages and requests, and the saver that puts interface rectangles
 * back as they were. Handlers listen through one shared root object, to which platform messages
 * are addressed by name, and each raises its own close event. The requests and the saver's methods
 * are tasks, so `RunToEnd` runs them on the stage's scheduler until they finish. Its callers need
 * an object named Holder in their scene, which owns the running routine.
 */
#include "parents/NativeStore/AppStoreHandler.h"

#include <gmock/gmock.h>

#include "engine/device/Device.h"
#include "engine/scene/World.h"
#include "support/Stage.h"

using namespace engine;
using Orvel::NativeStore::AppStoreHandler;
using Orvel::RectSaver::RectsPositionSaver;

namespace {

/// Runs a task to its end on a stage object's behalf.
void RunToEnd(Stage& stage, Task<> task) {
    bool done = false;
    // The task and the flag are parameters, not captures: a coroutine keeps its parameters in its
    // own frame, while captures belong to the lambda object and would end with it.
    const auto watch = [](Task<> inner, bool& flag) -> Routine {
        co_await std::move(inner);
        flag = true;
    };
    Scheduler::Get().Start(Owner(&stage.Find("Holder")), watch(std::move(task), done));
    for (int frame = 0; frame < 30 && !done; ++frame) stage.Frames(1);
    EXPECT_TRUE(done);
}

}  // namespace

TEST(AppStoreHandler, ShareOneReceiverThatThePlatformsMessagesReachUntilDisposed) {
    Stage stage("[{name: Holder}]");
    int firstClosed = 0, secondClosed = 0;
    AppStoreHandler first, second;
    first.OnCloseAppStore.Subscribe(&stage.Find("Holder"), [&] { ++firstClosed; });
    second.OnCloseAppStore.Subscribe(&stage.Find("Holder"), [&] { ++secondClosed; });
    stage.Frames(1);
    int receivers = 0;
    // Adds 1 for each root of that name, so two handlers with a receiver each would give 2.
    for (const auto& root : World::Get().roots()) receivers += root->name == "AppStoreHandler";
    EXPECT_EQ(receivers, 1);

    Device::Get().nativeMessageReceived.Raise({"AppStoreHandler", "AppStoreClosed", ""});
    stage.Frames(2);
    EXPECT_EQ(firstClosed, 1);
    EXPECT_EQ(secondClosed, 1);

    second.Dispose();
    // Three messages raise the first handler's count by one, from 1 to 2: the text sent with a
    // close message makes no difference, and the other two messages do not count as closing. The
    // disposed handler stays at 1.
    Device::Get().nativeMessageReceived.Raise({"AppStoreHandler", "AppStoreClosed", "ignored"});
    Device::Get().nativeMessageReceived.Raise({"AppStoreHandler", "SkShowStart", ""});
    Device::Get().nativeMessageReceived.Raise({"AppStoreHandler", "SkDismissFinish", ""});
    stage.Frames(2);
    EXPECT_EQ(firstClosed, 2);
    EXPECT_EQ(secondClosed, 1);

    // Here the requests have no page to show and complete at once.
    EXPECT_FALSE(first.CanShowStoreOverlay());
    RunToEnd(stage, first.OpenAppInStore(42, "campaign", "provider", true));
    RunToEnd(stage, first.ShowStoreOverlay("42", "campaign", "provider"));
    RunToEnd(stage, first.DismissStoreOverlay());
    EXPECT_FALSE(first.OverlayIsActive());
}

TEST(AppStoreHandler, PutsBackTheRectanglesThatStillExist) {
    Stage stage(R"([{name: Holder},
                   {name: Canvas, Canvas: {}, children: [
                     {name: Kept, anchor: [0, 1], pivot: [0, 1], at: [10, -20, 5], size: [100, 50]},
                     {name: Gone, at: [30, 40], size: [60, 60]}]}])");
    stage.Frames(1);
    RectsPositionSaver saver;
    RunToEnd(stage, saver.RevertRects());  // nothing saved: nothing to do

    RunToEnd(stage, saver.SaveProperties());
    Object& kept = stage.Find("Kept");
    // Position, pivot and size are all moved away from the saved values, so a match at the end can
    // only come from the revert.
    kept.SetAnchoredPosition({500, 500});
    kept.anchoring.pivot = Vec2(0.5f);
    kept.SetSize({1, 1});
    stage.Find("Gone").Destroy();
    // Lets the destruction take effect, so that the revert meets a saved rectangle whose object is
    // gone and has to pass over it.
    stage.Frames(1);
    RunToEnd(stage, saver.RevertRects());
    EXPECT_EQ(kept.anchoredPosition(), Vec2(10, -20));
    // The scene gives a depth of 5, but the saved position is a flat one and the depth ends at 0.
    EXPECT_EQ(kept.offset.z, 0);
    EXPECT_EQ(kept.anchoring.pivot, Vec2(0, 1));
    EXPECT_EQ(kept.size(), Vec2(100, 50));
}
