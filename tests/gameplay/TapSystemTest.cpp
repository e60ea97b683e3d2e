/*
 * Small YAML scenes are opened here to check how TapSystemTargetDropArea asks for a number by its
 * picture, judges taps on numbered elements and moves on once an answer has been handled. The
 * Tapping fixture opens one scene of five cards and logs the names of process steps as they start;
 * its tests tap with a simulated finger, let time pass, then look at the log, the target or the
 * hint rack. The pack tests take the numbers from spawned packs instead. The last two tests check
 * which scene data is refused while loading.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "gameplay/GameSystems/TapSystem/TapSystemTargetDropArea.h"
#include "support/Stage.h"

using namespace engine;
using namespace Quillo;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Five numbered cards in a row at x = -4, -2 … 4, each answered by its own one-second step.
constexpr const char* kCards = R"(
- {name: Camera, Camera: {}, ColliderRaycaster: {}}
- {name: EventSystem, EventSystem: {}, PointerInputModule: {}}
- name: Steps
  children:
  - {name: Go, SwitchEnableProcess: {duration: 0}}
  - {name: Pulse, SwitchEnableProcess: {duration: 0}}
  - {name: Right, SwitchEnableProcess: {duration: 0}}
  - {name: Wrong, SwitchEnableProcess: {duration: 0}}
  - {name: End, SwitchEnableProcess: {duration: 0}}
  - {name: Unlock, SwitchEnableProcess: {duration: 0}}
- name: Hud
  Canvas: {}
  children:
  - {name: Icon, size: [100, 100], Image: {}}
  - {name: Marker, size: [100, 100], Image: {picture: common/hint-hand, color: "#ffffff00"}}
- {name: Rack, HintRack: {_list: [/Cards/card, /Cards/sun], _hint: /Hud/Marker}}
- name: Target
  TapSystemTargetDropArea:
    requestedElementsCount: 5
    icons: [common/card, common/sun, common/card, common/card, common/card]
    iconImage: /Hud/Icon
    scaleProcess: /Steps/Pulse
    startGameTrigerProcess: /Steps/Go
    beforeStartProcesses: [/Steps/Go]
    correctProcesses: [/Steps/Right]
    incorrectProcesses: [/Steps/Wrong]
    onCompleteProcesses: [/Steps/End]
    _hintRack: /Rack
- name: Cards
  children:
  - {name: sun, at: [0, 4]}
  - {name: card, at: [0, -4]}
)";

// Doubled braces are fmt's escape for literal ones. {0} is the number and {1} the x, so card 1
// stands at 2 * 1 - 6 = -4. Answered is both the right answer's step and the handle step, so its
// end completes the handling.
std::string Card(int id) {
    return fmt::format(
        "  - name: Card{0}\n    at: [{1}, 0]\n    Sprite: {{picture: common/card, width: 1.5}}\n    BoxCollider: {{}}\n"
        "    TappableElement: {{id: {0}, targetDropArea: /Target, handleEndProcess: Answered, correctProcesses: "
        "[Answered], "
        "unclockItemTrigerProcesses: [/Steps/Unlock]}}\n"
        "    children:\n    - {{name: Answered, SwitchEnableProcess: {{duration: 1}}}}\n",
        id, 2 * id - 6);
}

class Tapping : public testing::Test {
protected:
    Tapping() {
        std::string scene = kCards;
        for (int id = 1; id <= 5; ++id) scene += Card(id);
        stage.Open(scene);
        // The steps exist only once the scene is open, and the listeners must be on before the
        // first frames. Five steps share the name Answered, so the log does not tell which card it
        // was.
        for (ProcessBase* step : World::Get().FindAll<ProcessBase>()) {
            const std::string name = step->object().name;
            step->ProcessStarted.Subscribe(Owner(step), [this, name] { log.push_back(name); });
        }
        stage.Frames();
        // Cards start locked; one unlock step frees them all.
        stage.Get<ProcessBase>("Unlock").StartProcess();
        // The Unlock just started and whatever start-up logged are dropped, so a test sees only
        // the steps it causes itself.
        log.clear();
    }
    TapSystemTargetDropArea& target() { return stage.Get<TapSystemTargetDropArea>("Target"); }
    // The world x is worked out as in Card and then turned into a screen point. Frames run between
    // press and release, so the two do not arrive at once.
    void Tap(int id) {
        Input::Get().FingerDown(1, Camera::MainToScreen() * Vec2(2 * id - 6, 0));
        stage.Frames();
        Input::Get().FingerUp(1);
        stage.Frames();
    }
    // Empties the log as well, so each call returns only the steps started since the one before.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    Stage stage;
    std::vector<std::string> log;
};

TEST_F(Tapping, EveryNumberIsAskedForOnceAndTheLastAnswerEndsTheGameAndIsStored) {
    std::set<int> asked;
    for (int round = 0; round < 5; ++round) {
        const int wanted = target().CurrentRequestedElementId();
        ASSERT_GE(wanted, 1);
        ASSERT_LE(wanted, 5);
        EXPECT_TRUE(asked.insert(wanted).second);
        // The icons are listed in the order of the numbers: number 2 takes the second entry,
        // common/sun, and the others take common/card.
        const std::string shown = wanted == 2 ? "sun" : "card";
        EXPECT_EQ(stage.Get<Image>("Icon").picture->name(), shown);
        Tap(wanted);
        // Until the answer has played out the same number is still asked for.
        EXPECT_EQ(target().CurrentRequestedElementId(), wanted);
        stage.Wait(1.1f);
        stage.Get<ProcessBase>("Unlock").StartProcess();
    }
    EXPECT_EQ(Prefs::Get().GetInt("TestCompleted"), 1);
    std::vector<std::string> steps = Take();
    // Five numbers were asked for, but the first request came before the log was cleared, which
    // leaves four Pulses beside five Rights.
    EXPECT_EQ(std::ranges::count(steps, "Pulse"), 4);
    EXPECT_EQ(std::ranges::count(steps, "Right"), 5);
    // The loop starts Unlock once more after the last answer, so the final entry is Unlock and End
    // comes just before it.
    EXPECT_EQ(steps.at(steps.size() - 2), "End");
}

// A card is handled again whenever its handle step completes again; only the answer's own handling moves the
// request on, so a later one neither asks anew nor, after the last answer, ends the game a second time.
TEST_F(Tapping, OnlyTheFirstHandlingOfAnAnswerMakesTheNextRequest) {
    const int first = target().CurrentRequestedElementId();
    Tap(first);
    stage.Wait(1.1f);
    const int second = target().CurrentRequestedElementId();
    ASSERT_NE(second, first);
    Take();
    ProcessBase& answeredAgain = stage.Get<ProcessBase>(fmt::format("/Cards/Card{}/Answered", first));
    answeredAgain.StartProcess();
    stage.Wait(1.1f);
    EXPECT_EQ(target().CurrentRequestedElementId(), second);
    EXPECT_THAT(Take(), ElementsAre("Answered"));

    // One number is already answered, so rounds 1 to 4 give the other four and reach the
    // requestedElementsCount of 5.
    for (int round = 1; round < 5; ++round) {
        stage.Get<ProcessBase>("Unlock").StartProcess();
        Tap(target().CurrentRequestedElementId());
        stage.Wait(1.1f);
    }
    EXPECT_EQ(std::ranges::count(Take(), "End"), 1);
    answeredAgain.StartProcess();
    stage.Wait(1.1f);
    EXPECT_EQ(std::ranges::count(Take(), "End"), 0);
}

TEST_F(Tapping, AWrongTapIsAnsweredAndLocksOnlyThatCard) {
    const int wanted = target().CurrentRequestedElementId();
    // Another card within 1 to 5 whatever is wanted: 2 gives 3, and 5 wraps round to 1.
    const int other = wanted % 5 + 1;
    auto& card = stage.Get<TappableElement>(fmt::format("Card{}", other));
    std::vector<bool> judged;
    card.Tapped.Subscribe(Owner(&card), [&](bool correct) { judged.push_back(correct); });
    Tap(other);
    EXPECT_THAT(Take(), ElementsAre("Wrong"));
    EXPECT_FALSE(card.enabled());
    // The card is disabled by now, so this second tap must not be judged: the list still holds a
    // single false.
    Tap(other);
    EXPECT_THAT(judged, ElementsAre(false));
    EXPECT_EQ(target().CurrentRequestedElementId(), wanted);
}

TEST_F(Tapping, TheMarkerFollowsTheAskedPictureAndPulsesEveryNineSeconds) {
    auto& rack = stage.Get<HintRack>("Rack");
    const Vec2 at = Vec2(stage.Find(target().CurrentRequestedElementId() == 2 ? "sun" : "card").position());
    EXPECT_FALSE(rack.PointedAt());
    // Just past nine seconds the marker points; 1.6 s later, at about 10.8 s, that pulse is over.
    stage.Wait(9.2f);
    ASSERT_TRUE(rack.PointedAt());
    EXPECT_LT(glm::distance(*rack.PointedAt(), at), 0.01f);
    stage.Wait(1.6f);
    EXPECT_FALSE(rack.PointedAt());
    // A name that matches nothing must leave the running hint as it was. Eight more seconds make
    // about 18.8 s in all, past the second pulse at 18 s, and the marker still points at the asked
    // picture.
    rack.StartHint("nothing of that name");
    stage.Wait(8);
    EXPECT_LT(glm::distance(*rack.PointedAt(), at), 0.01f);
}

// The nine seconds between pulses are real ones: a faster game does not make the marker nag sooner.
TEST_F(Tapping, TheMarkersRepeatIgnoresTheGamesPace) {
    auto& rack = stage.Get<HintRack>("Rack");
    // Wait counts real seconds. On game time the pulse would have come due after 4.5 of them; on
    // real time it comes only within the further 4.2 s, which make 9.2.
    Clock::Get().timeScale = 2;
    stage.Wait(5);  // 10 s of game time
    EXPECT_FALSE(rack.PointedAt());
    stage.Wait(4.2f);
    EXPECT_TRUE(rack.PointedAt());
    // The clock is reached through a global accessor, so the pace is put back for whatever runs
    // next. The EXPECTs above let the test reach this line even when they fail.
    Clock::Get().timeScale = 1;
}

// Packs that repeat numbers leave nothing to ask for; that is reported instead of drawing for ever.
TEST(TappingInPacks, ARequestWithNoNumberLeftIsAFault) {
    // Two packs of one item each, both numbered 1: once the first is answered, the second brings
    // no number that is still unasked.
    Stage stage(R"(
- {name: Pulse, SwitchEnableProcess: {duration: 0}}
- {name: Done1, SwitchEnableProcess: {duration: 0}}
- {name: Done2, SwitchEnableProcess: {duration: 0}}
- {name: Judge, DragResultService: {dropAreas: [/Place]}}
- {name: Place, size: [1, 1], DropArea: {availableItemsForDrop: [/A, /B]}}
- {name: Icon, Image: {}}
- {name: A, DraggableElement: {dragChecker: /Judge, handleCompleteProcess: /Done1}, TappableElement: {id: 1, targetDropArea: /Target, handleEndProcess: /Done1}}
- {name: B, DraggableElement: {dragChecker: /Judge, handleCompleteProcess: /Done2}, TappableElement: {id: 1, targetDropArea: /Target, handleEndProcess: /Done2}}
- {name: P1, ItemsPack: {items: [/A]}}
- {name: P2, ItemsPack: {items: [/B]}}
- {name: Target, TapSystemTargetDropArea: {requestedElementsCount: 2, icons: [common/card, common/sun], iconImage: /Icon, scaleProcess: /Pulse, setIdFromPack: true, respawner: /Spawner}}
- {name: Spawner, RespawnController: {spawnPacks: [/P1, /P2]}}
)");
    stage.Frames();
    auto& target = stage.Get<TapSystemTargetDropArea>("Target");
    EXPECT_EQ(target.CurrentRequestedElementId(), 1);
    EXPECT_TRUE(target.TryInteractWithElement(stage.Get<TappableElement>("A")));
    // Done1 is the step for both the drag and the tap handling of A, so one start completes both.
    stage.Get<ProcessBase>("Done1").StartProcess();  // the first pack is done and the second comes
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("none to ask for")));
    EXPECT_THAT(target.droppedItems, ElementsAre(1));
}

// Pack mode asks from the number of the item at the head of each pack, so that item must have one.
TEST(TappingInPacks, APackThatMayComeWithoutANumberAtItsHeadIsRefusedAtLoad) {
    // B has no TappableElement and so no number. An empty spawner leaves a comma before the
    // closing brace, which YAML allows in a flow mapping.
    const auto scene = [](const std::string& pack, const std::string& spawner) {
        return R"(
- {name: Pulse, SwitchEnableProcess: {duration: 0}}
- {name: Done, SwitchEnableProcess: {duration: 0}}
- {name: Judge, DragResultService: {dropAreas: [/Place]}}
- {name: Place, size: [1, 1], DropArea: {availableItemsForDrop: [/A, /B]}}
- {name: Icon, Image: {}}
- {name: A, DraggableElement: {dragChecker: /Judge, handleCompleteProcess: /Done}, TappableElement: {id: 1, targetDropArea: /Target, handleEndProcess: /Done}}
- {name: B, DraggableElement: {dragChecker: /Judge, handleCompleteProcess: /Done}}
- {name: P, ItemsPack: {)" +
               pack + R"(}}
- {name: Target, TapSystemTargetDropArea: {requestedElementsCount: 2, icons: [common/card, common/sun], iconImage: /Icon, scaleProcess: /Pulse, setIdFromPack: true, respawner: /Spawner}}
- {name: Spawner, RespawnController: {spawnPacks: [/P], )" +
               spawner + "}}\n";
    };
    // In a fixed order only the first item matters, so A before B loads and B before A does not.
    // Either kind of shuffle is refused even with A listed first, as B might then come to the
    // head.
    const struct {
        std::string pack, spawner;
        bool refused;
    } cases[] = {
        {"items: [/A, /B]", "", false},
        {"items: [/B, /A]", "", true},
        {"items: [/A, /B], shuffle: true", "", true},
        {"items: [/A, /B]", "shuffleBetweenPacks: true", true},
    };
    Stage stage;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.pack + " " + each.spawner);
        try {
            stage.Open(scene(each.pack, each.spawner));
            EXPECT_FALSE(each.refused) << "loaded";
        } catch (const std::exception& error) {
            EXPECT_TRUE(each.refused) << error.what();
            EXPECT_THAT(error.what(), ContainsRegex("^Test\\.yaml:[0-9]+: .*setIdFromPack: /B can be the first item"));
        }
    }
}

TEST(TappingData, WhatTheTargetCannotDoWithoutIsRefusedAtLoad) {
    // The first entry names a start step so that its one flaw is three requests with a single
    // icon. The third has no start step either, but with setIdFromPack the error must be about the
    // respawner.
    const std::pair<std::string, const char*> broken[] = {
        {"requestedElementsCount: 3, icons: [common/card], scaleProcess: /S, startGameTrigerProcess: /S",
         "only 1 pictures"},
        {"requestedElementsCount: 1, icons: [common/card], scaleProcess: /S", "startGameTrigerProcess"},
        {"requestedElementsCount: 1, icons: [common/card], scaleProcess: /S, setIdFromPack: true", "respawner"},
    };
    Stage stage;
    for (const auto& [fields, reason] : broken) {
        SCOPED_TRACE(reason);
        try {
            stage.Open(
                "[{name: S, SwitchEnableProcess: {}}, {name: I, Image: {}}, {name: T, TapSystemTargetDropArea: "
                "{iconImage: /I, " +
                fields + "}}]");
            ADD_FAILURE() << "loaded";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(reason));
        }
    }
}

}  // namespace
