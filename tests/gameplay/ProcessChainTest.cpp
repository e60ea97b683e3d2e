/*
 * Builds small scenes of process steps from YAML, starts steps by name, and compares the order of
 * their starts and completions with what is expected. Chain does the recording: it subscribes to
 * every step once the scene is loaded, and Take hands over the log and empties it, so each
 * expectation covers only what happened since the last Take. Time passes only when a test waits or
 * runs frames on the stage, so whatever is logged between two waits happened inside the calls
 * themselves. The respawner test uses a bare Stage and counts respawns instead.
 */
#include <gmock/gmock.h>

#include "engine/scene/World.h"
#include "gameplay/Common/DelayedRespawner.h"
#include "gameplay/ProcessSystem/ActionProcesses.h"
#include "gameplay/ProcessSystem/TweenProcesses.h"
#include "support/Stage.h"

using namespace engine;
using namespace Quillo;
using testing::ElementsAre;

namespace {

/// Steps by name, and a log of their starts and completions in the order they happened.
class Chain {
public:
    // The steps must exist before they can be subscribed to, so stage is built from the scene
    // first. The name is copied into each callback, because the local string is gone when the
    // event fires. The callbacks also hold this, so a Chain has to stay where it was built.
    explicit Chain(const std::string& scene) : stage(scene) {
        for (ProcessBase* step : World::Get().FindAll<ProcessBase>()) {
            const std::string name = step->object().name;
            step->ProcessStarted.Subscribe(Owner(step), [this, name] { log.push_back(name + " started"); });
            step->ProcessCompleted.Subscribe(Owner(step), [this, name] { log.push_back(name + " done"); });
        }
    }
    ProcessBase& operator[](const std::string& name) { return stage.Get<ProcessBase>(name); }
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    Stage stage;
    std::vector<std::string> log;
};

}  // namespace

// A's completion starts B, B's starts C, and only when that whole branch is finished does A's list
// go on past the empty entry to D. With zero durations all of it happens inside A's StartProcess,
// with no frame in between.
TEST(ProcessChain, NextStepsStartDepthFirstAndAnEmptyEntryIsSkipped) {
    Chain chain(R"(
- {name: Thing}
- {name: Home}
- {name: A, SwitchEnableProcess: {duration: 0, target: ../Thing, nextProcess: [../B, ~, ../D]}}
- {name: B, SetParentProcess: {target: ../Thing, parent: ../Home, nextProcess: [../C]}}
- {name: C, KillProcess: {processesForKill: [../E]}}
- {name: D, SwitchEnableProcess: {duration: 0, type: Hard, value: true, target: ../Thing}}
- {name: E, MoveProcess: {stopAreEqualComplete: true, targetRT: ../Thing, movePoint: ../Home, duration: 5}}
)");
    // E lasts 5 seconds, so it is still running when C kills it. Its start is dropped from the log
    // here. Because it counts a stop as completion, "E done" appears between C's start and C's own
    // completion.
    chain["E"].StartProcess();
    chain.Take();
    chain["A"].StartProcess();
    EXPECT_THAT(chain.Take(), ElementsAre("A started", "A done", "B started", "B done", "C started", "E done", "C done",
                                          "D started", "D done"));
    EXPECT_EQ(chain.stage.Find("/Home/Thing").parent()->name, "Home");
    EXPECT_FALSE(chain["E"].IsProcessInProgress());
}

TEST(ProcessChain, AStopIsACompletionOnlyWhenTheStepSaysSo) {
    Chain chain(R"(
- {name: Thing}
- {name: There, at: [3, 0]}
- {name: Move, MoveProcess: {targetRT: ../Thing, movePoint: ../There, duration: 1, nextProcess: [../After]}}
- {name: After, SwitchEnableProcess: {duration: 0, target: ../Thing, type: Hard, value: true}}
)");
    ProcessBase& move = chain["Move"];
    move.StartProcess();
    move.SetDuration(9);  // ignored while it runs
    EXPECT_EQ(move.Duration(), 1);
    chain.stage.Wait(0.5f);
    move.StopProcess();
    const float stoppedAt = chain.stage.Find("Thing").position().x;
    chain.stage.Wait(1);
    EXPECT_EQ(chain.stage.Find("Thing").position().x, stoppedAt);
    // The stop left neither a completion nor a start of After, since nextProcess follows
    // completion and stopAreEqualComplete is off by default.
    EXPECT_THAT(chain.Take(), ElementsAre("Move started"));

    // Started while it runs, it begins afresh from where the thing is; with a stop as completion, the first run
    // completes first.
    move.stopAreEqualComplete = true;
    move.StartProcess();
    chain.stage.Wait(0.3f);
    move.StartProcess();
    // The restart stops the first run, which now counts as its completion, so After runs in full
    // before the second "Move started" is logged.
    EXPECT_THAT(chain.Take(), ElementsAre("Move started", "Move done", "After started", "After done", "Move started"));
    // The second run has its full second again, counted from the restart. The 0.3 seconds already
    // spent do not shorten it.
    chain.stage.Wait(1.1f);
    EXPECT_NEAR(chain.stage.Find("Thing").position().x, 3, 1e-3);
    EXPECT_THAT(chain.Take(), ElementsAre("Move done", "After started", "After done"));
}

TEST(ProcessChain, StepsTakeTheirTimes) {
    Chain chain(R"(
- {name: Thing}
- {name: Shake, ShakeProcess: {targetRT: ../Thing, rotationDelta: [0, 0, 10]}}
- {name: Quick, ShakeProcess: {targetRT: ../Thing, rotationDelta: [0, 0, 10], returnToOriginRotation: false, duration: 0.9}}
- {name: Switch, SwitchEnableProcess: {target: ../Thing}}
- {name: Held, SwitchEnableProcess: {duration: 0, type: Hard, value: true, target: ../Thing, dontCallOnCompleteIfWasInSameState: true}}
)");
    // Returns the seconds from start to the first log entry after it, counted in frames of a
    // sixtieth: 90 frames give 1.5. The Take after the start drops the "started" entry, so the
    // step must not finish within StartProcess, or its completion would be dropped too. The cap of
    // 600 frames ends the loop after ten seconds if a step does not finish.
    const auto timeToFinish = [&](const std::string& name) {
        chain[name].StartProcess();
        chain.Take();
        int frames = 0;
        while (chain.Take().empty() && frames < 600) {
            chain.stage.Frames(1);
            ++frames;
        }
        return frames / 60.f;
    };
    EXPECT_NEAR(timeToFinish("Shake"), 1.5f, 0.05f);
    EXPECT_NEAR(chain.stage.Find("Thing").angle, 0, 1e-3);
    // Told not to return to its original rotation, Quick ends after 0.6 seconds although its
    // duration is 0.9.
    EXPECT_NEAR(timeToFinish("Quick"), 0.6f, 0.05f);
    EXPECT_NEAR(timeToFinish("Switch"), 1, 0.05f);
    EXPECT_FALSE(chain.stage.Find("/Thing").activeSelf());
    // Switch has just toggled the thing off. It must be on again for Held to find the state it
    // would set, which is the case in which Held starts but does not complete.
    chain.stage.Find("/Thing").SetActive(true);
    chain["Held"].StartProcess();
    EXPECT_THAT(chain.Take(), ElementsAre("Held started"));
    EXPECT_TRUE(chain["Held"].IsProcessInProgress());
}

TEST(ProcessChain, AJumpWaitsItsDelayAndStartsAStepHalfway) {
    Chain chain(R"(
- {name: Frog}
- {name: Pad, at: [4, 0]}
- {name: Half, SwitchEnableProcess: {duration: 0, target: ../Pad, type: Hard, value: true}}
- {name: Jump, DoJumpProcess: {targetRT: ../Frog, jumpPoint: ../Pad, delay: 0.5, onHalfProcess: ../Half, duration: 1}}
- {name: Lost, DoJumpProcess: {targetRT: ../Frog}}
)");
    // Counted from here, the start is logged at 0.5 seconds, after the delay. Half follows at 1.0,
    // the middle of the one second jump, and the end at 1.5. The waits look at 0.45, 0.55, 1.1 and
    // 1.6, a little to one side of each moment.
    chain["Jump"].StartProcess();
    chain.stage.Wait(0.45f);
    EXPECT_TRUE(chain.Take().empty());
    chain.stage.Wait(0.1f);
    EXPECT_THAT(chain.Take(), ElementsAre("Jump started"));
    chain.stage.Wait(0.55f);
    EXPECT_THAT(chain.Take(), ElementsAre("Half started", "Half done"));
    chain.stage.Wait(0.5f);
    EXPECT_THAT(chain.Take(), ElementsAre("Jump done"));
    EXPECT_NEAR(chain.stage.Find("Frog").position().x, 4, 1e-3);
    // Without a destination it runs for ever, and says why.
    chain["Lost"].StartProcess();
    chain.stage.Wait(2);
    EXPECT_THAT(chain.Take(), ElementsAre("Lost started"));
}

TEST(ProcessChain, AnEdgeAlreadyCrossedIsReachedAtOnce) {
    Chain chain(R"(
- {name: Boat, at: [5, 0]}
- {name: Edge, at: [4, 0]}
- {name: Harbour, at: [8, 0]}
- {name: Sail, MoveProcess: {targetRT: ../Boat, movePoint: ../Harbour, duration: 10, stopAreEqualComplete: true}}
- {name: Watch, EdgeRachProcess: {target: ../Boat, max: ../Edge, checkMaxX: true, stopProcessesOnReach: [../Sail], startProcessesOnReach: [../Horn], stopAreEqualComplete: true}}
- {name: Horn, SwitchEnableProcess: {duration: 0, target: ../Edge}}
)");
    chain["Sail"].StartProcess();
    chain.Take();
    chain["Watch"].StartProcess();
    // The boat at 5 is already past the edge at 4, so all of this happens inside Watch's
    // StartProcess. On reaching the edge it first stops Sail, which reports that as a completion,
    // then starts Horn, and completes itself last.
    EXPECT_THAT(chain.Take(), ElementsAre("Watch started", "Sail done", "Horn started", "Horn done", "Watch done"));
    // That one reach is all: the watch does not look again at the end of the frame.
    chain.stage.Frames(3);
    EXPECT_THAT(chain.Take(), ElementsAre());
    EXPECT_FALSE(chain.stage.Find("/Edge").activeSelf());

    // Crossed on the way, the edge is reached once, in the frame of the crossing.
    chain.stage.Find("Boat").SetPosition(Vec3(0));
    // Horn switched the edge off in the first part, yet its position still counts for the watch.
    // The second Horn toggles it on again, which the last check relies on.
    chain.stage.Find("/Edge").SetPosition({2, 0, 0});
    // Sail was stopped by the watch, so the new duration is accepted. At an even pace, 8 units in
    // 2 seconds bring the boat to the edge at 2 after about half a second, between the two checks
    // at 0.1 and 0.6.
    chain["Sail"].SetDuration(2);
    chain["Sail"].StartProcess();
    chain["Watch"].StartProcess();
    chain.stage.Wait(0.1f);
    EXPECT_THAT(chain.Take(), ElementsAre("Sail started", "Watch started"));
    chain.stage.Wait(0.5f);
    EXPECT_THAT(chain.Take(), ElementsAre("Sail done", "Horn started", "Horn done", "Watch done"));
    EXPECT_NEAR(chain.stage.Find("Boat").position().x, 2, 0.2f);
    EXPECT_TRUE(chain.stage.Find("/Edge").activeSelf());
}

namespace {
// Counts its respawns. SpawnPoint throws, so a respawner that asked for a place would fail the
// test.
struct Mascot : ICanSpawn, Component {
    void Respawn() override { ++respawns; }
    Object& SpawnPoint() override { throw std::logic_error("not dealt places"); }
    int respawns = 0;
};
}  // namespace

TEST(DelayedRespawner, BringsBackAfterADelayOrOnceAConditionHolds) {
    Stage stage("[{name: Spawner, DelayedRespawner: {}}, {name: Mascot}]");
    auto& spawner = stage.Get<DelayedRespawner>("Spawner");
    Mascot& mascot = stage.Find("Mascot").Add<Mascot>();
    // A zero delay respawns within the call, with no frame needed. A condition that already holds
    // does the same further down.
    spawner.StartDelayedSpawn(&mascot, 0);
    EXPECT_EQ(mascot.respawns, 1);
    spawner.StartDelayedSpawn(&mascot, 1);
    stage.Wait(0.9f);
    EXPECT_EQ(mascot.respawns, 1);
    stage.Wait(0.2f);
    EXPECT_EQ(mascot.respawns, 2);
    bool ready = true;
    spawner.StartDelayedSpawn(&mascot, [&] { return ready; });
    EXPECT_EQ(mascot.respawns, 3);
    ready = false;
    // The condition reads ready by reference and is asked again as frames pass, so ready has to
    // outlive the wait. One frame after it turns true is enough.
    spawner.StartDelayedSpawn(&mascot, [&] { return ready; });
    stage.Frames(5);
    ready = true;
    stage.Frames(1);
    EXPECT_EQ(mascot.respawns, 4);
    EXPECT_THROW(spawner.StartDelayedSpawn(nullptr, 1.f), std::invalid_argument);
}

// All three steps lead to After, so a completion of any of them would show in the log. Move loses
// the thing it moves, while Switch and Jump are destroyed themselves.
TEST(ProcessChain, AThingOrAStepDestroyedMidwayEndsItsWorkQuietly) {
    Chain chain(R"(
- {name: Thing}
- {name: Lamp}
- {name: There, at: [3, 0]}
- {name: Move, MoveProcess: {targetRT: ../Thing, movePoint: ../There, duration: 1, nextProcess: [../After]}}
- {name: Switch, SwitchEnableProcess: {duration: 1, target: ../Lamp, nextProcess: [../After]}}
- {name: Jump, DoJumpProcess: {targetRT: ../Lamp, jumpPoint: ../There, delay: 0.5, nextProcess: [../After]}}
- {name: After, SwitchEnableProcess: {duration: 0, target: ../There, type: Hard, value: true}}
)");
    chain["Move"].StartProcess();
    chain["Switch"].StartProcess();
    chain["Jump"].StartProcess();
    chain.stage.Wait(0.25f);
    // The moving thing goes, and so do the steps that wait on a timer.
    chain.stage.Find("Thing").Destroy();
    chain.stage.Find("Switch").Destroy();
    chain.stage.Find("Jump").Destroy();
    chain.stage.Wait(2);
    // Switch would have toggled the lamp off after one second; the lamp still being on shows that
    // its timer ended with it.
    EXPECT_TRUE(chain.stage.Find("Lamp").activeSelf());
    // Jump is missing altogether, because it was destroyed at 0.25 seconds, before its delay of
    // 0.5 had passed and its start was due.
    EXPECT_THAT(chain.Take(), ElementsAre("Move started", "Switch started"));
}

TEST(SceneStarter, StartsItsStepsOnceOnTheFirstFrameAndRefusesAnEmptyList) {
    Chain chain(R"(
- {name: Lamp, active: false}
- {name: On, SwitchEnableProcess: {duration: 0, target: ../Lamp, type: Hard, value: true}}
- {name: Starter, SceneStarter: {startProcesses: [../On]}}
)");
    Object& lamp = chain.stage.Find("/Lamp");
    Object& starter = chain.stage.Find("Starter");
    chain.stage.Frames(3);
    EXPECT_TRUE(lamp.activeSelf());
    // The lamp is put out by hand so that a second run of On would show. Switching the starter off
    // and on must not bring one about.
    lamp.SetActive(false);
    starter.SetActive(false);
    starter.SetActive(true);
    chain.stage.Frames(3);
    EXPECT_FALSE(lamp.activeSelf());
    EXPECT_THAT([&] { chain.stage.Open("[{name: Starter, SceneStarter: {startProcesses: []}}]"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("nothing to start")));
}
