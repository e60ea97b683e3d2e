/*
 * Runs coroutines on a component of a staged object and checks on which frame each wait ends. The
 * small routines note the clock's frame, or an answer, in one shared list, and the tests step the
 * stage and compare that list. Start and Launch differ when the object is switched off, and errors
 * are read back as faults.
 */
#include <gmock/gmock.h>

#include "engine/time/Clock.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

struct RoutineTest : testing::Test {
    Stage stage;
    Object& object = Object::Create("Host");
    Component& host = object.Add<Component>();
    std::vector<int64_t> marks;

    void Mark() { marks.push_back(Clock::Get().frame()); }
    Routine MarkAfter(Wait wait) {
        co_await wait;
        Mark();
    }
    Routine Chain() {
        Mark();
        co_await MarkAfter(NextFrame());
        co_await MarkAfter(EndOfFrame());
        co_await MarkAfter(Seconds(0));
        co_await MarkAfter(Seconds(1));
        co_await MarkAfter(Until([] { return true; }));
        Clock::Get().timeScale = 0;
        co_await MarkAfter(RealSeconds(0.5f));
    }
    Routine DestroyHostThenWait() {
        object.Destroy();
        co_await MarkAfter(NextFrame());
    }
    Routine MarkAnswer(CompletionSource<int> source) { marks.push_back(co_await source.Answer()); }
    Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("ouch");
    }
};

TEST_F(RoutineTest, WaitsEndOnTheirFrames) {
    host.Start(Chain());
    // A second is 60 frames here: one begun on frame 2 ends on 62, and half a real second on 92
    // although the time scale is 0 by then. A condition already true costs no frame.
    stage.Wait(2);
    EXPECT_THAT(marks, ElementsAre(0, 1, 1, 2, 62, 62, 92));
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButNotTasks) {
    const RoutineHandle routine = host.Start(MarkAfter(Seconds(0.5f)));
    host.Launch(MarkAfter(Seconds(1)));
    object.SetActive(false);
    EXPECT_FALSE(routine.running());
    stage.Wait(2);
    EXPECT_THAT(marks, ElementsAre(60));
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwner) {
    stage.Frames();
    // The fixture is a parameter, not a capture: the lambda is gone once the call ends, while
    // parameters live on in the coroutine.
    host.Launch([](RoutineTest& test) -> Routine {
        co_await NextFrame();
        co_await test.DestroyHostThenWait();
    }(*this));
    stage.Frames(3);
    EXPECT_TRUE(marks.empty());
}

TEST_F(RoutineTest, CancellationIsQuietAndErrorsAreReported) {
    const CancelToken token;
    const CompletionSource<int> answered, dropped;
    const RoutineHandle cancelled = host.Launch(MarkAfter(Seconds(9).Unless(token)));
    host.Launch(Throw());
    host.Launch(MarkAnswer(answered));
    host.Launch(MarkAnswer(dropped));
    token.Cancel();
    answered.Complete(7);
    // The second answer is ignored, so 7 is noted once.
    answered.Complete(8);
    dropped.Cancel();
    stage.Frames();
    EXPECT_FALSE(cancelled.running());
    EXPECT_THAT(marks, ElementsAre(7));
    EXPECT_THAT(TakeFaults(), ElementsAre(AllOf(HasSubstr("/Host"), HasSubstr("ouch"))));
}

}  // namespace
