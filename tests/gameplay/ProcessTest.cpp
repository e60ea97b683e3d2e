/*
 * Checks single switch steps and a short chain of them on a bare Stage, counting completions with
 * callbacks of its own. Starting a step either finishes it within the call, when its duration is
 * zero, or leaves it in progress until enough stage time has passed or it is stopped.
 */
#include <gmock/gmock.h>

#include "gameplay/ProcessSystem/ActionProcesses.h"
#include "support/Stage.h"

using namespace engine;
using Quillo::ProcessBase;
using testing::ElementsAre;

namespace {

TEST(Process, AChainRunsDepthFirstAndSkipsAnEmptyEntry) {
    Stage stage(R"(
- {name: Door, active: false}
- {name: Lamp}
- {name: A, SwitchEnableProcess: {target: /Door, type: Hard, value: true, duration: 0, nextProcess: [/B, ~, /C]}}
- {name: B, SwitchEnableProcess: {target: /Lamp, duration: 0, nextProcess: [/D]}}
- {name: C, SwitchEnableProcess: {duration: 0}}
- {name: D, SwitchEnableProcess: {duration: 0}}
)");
    std::vector<std::string> order;
    for (const char* name : {"A", "B", "C", "D"}) {
        // Each callback belongs to the object of its own step and adds that step's name. The names
        // are string literals, so keeping the pointer is fine.
        stage.Get<ProcessBase>(name).ProcessCompleted.Subscribe(&stage.Find(name),
                                                                [&order, name] { order.push_back(name); });
    }
    stage.Get<ProcessBase>("A").StartProcess();
    // B's follower D comes before C, A's second follower. C and D have no target and still
    // complete.
    EXPECT_THAT(order, ElementsAre("A", "B", "D", "C"));
    EXPECT_TRUE(stage.Find("/Door").active());
    // Lamp's step gives no type or value, and the switch turned the active lamp off.
    EXPECT_FALSE(stage.Find("/Lamp").active());
}

TEST(Process, ASwitchWaitsItsDurationAndAStopCompletesOnlyWhenAskedTo) {
    Stage stage(R"(
- {name: Door, active: false}
- {name: Open, SwitchEnableProcess: {target: /Door, type: Hard, value: true, duration: 0.5}}
- {name: Held, SwitchEnableProcess: {target: /Door, type: Hard, value: true, duration: 0.5, stopAreEqualComplete: true}}
)");
    auto& open = stage.Get<ProcessBase>("Open");
    int completed = 0;
    open.ProcessCompleted.Subscribe(&open.object(), [&] { ++completed; });
    open.StartProcess();
    stage.Wait(0.3f);
    EXPECT_FALSE(stage.Find("/Door").active());
    open.SetDuration(5);  // ignored while it runs
    stage.Wait(0.3f);
    // By now 0.6 seconds have passed, more than the original 0.5 but far less than the 5 asked for
    // midway.
    EXPECT_TRUE(stage.Find("/Door").active());
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(open.IsProcessInProgress());
    EXPECT_EQ(open.Duration(), 0.5f);

    // Stopped before its time: the plain one never switches; the other completes at the stop, unswitched.
    stage.Find("/Door").SetActive(false);
    open.StartProcess();
    open.StopProcess();
    auto& held = stage.Get<ProcessBase>("Held");
    int heldCompleted = 0;
    held.ProcessCompleted.Subscribe(&held.object(), [&] { ++heldCompleted; });
    held.StartProcess();
    held.StopProcess();
    stage.Wait(1);
    EXPECT_FALSE(stage.Find("/Door").active());
    // The one completion is from the first, full run; the stopped run added none.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(heldCompleted, 1);
}

TEST(Process, AHardSwitchThatFindsItsStateMayStayRunning) {
    Stage stage(R"(
- {name: Door}
- {name: Step, SwitchEnableProcess: {target: /Door, type: Hard, value: true, duration: 0,
                                     dontCallOnCompleteIfWasInSameState: true}}
)");
    auto& step = stage.Get<ProcessBase>("Step");
    step.StartProcess();
    EXPECT_TRUE(step.IsProcessInProgress());
    stage.Find("/Door").SetActive(false);
    // The step is still in progress from its first start. Starting it again looks at the door
    // afresh, finds it off, switches it on and this time completes.
    step.StartProcess();
    EXPECT_FALSE(step.IsProcessInProgress());
    EXPECT_TRUE(stage.Find("/Door").active());
}

}  // namespace
