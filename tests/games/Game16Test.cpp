/*
 * Plays the box-sorting game through real drags, then loads small hand-built scenes to check what
 * the controller refuses. The play tests keep items as paths and look up the live element at each
 * use, so positions and states are current. An item waits until it is installed, and its first
 * slot object names the box it belongs in. The load tests need no driver: Scene writes a stage
 * from a few counts, and each broken variant must fail with its own message.
 */
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/scene/World.h"
#include "games/Game16/Game16Controller.h"
#include "support/Stage.h"

using namespace engine;
using CommonDragAndDropSystem::CommonDraggableElement;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

const std::string kAreas[] = {"/Boxes/Red/DropArea", "/Boxes/Yellow/DropArea", "/Boxes/Blue/DropArea"};

CommonDraggableElement& ElementAt(const std::string& path) {
    return World::Get().Find(path)->Require<CommonDraggableElement>();
}

/// The paths of the items of the round in play, left to right as they rest.
std::vector<std::string> Waiting(const drive::Driver& app) {
    // Sorted by left edge, so comparing two results checks both which items wait and that they
    // rest in the same order.
    std::vector<drive::SeenObject> items;
    for (const drive::SeenObject& seen : app.Objects("CommonDraggableElement")) {
        if (!ElementAt(seen.path).IsInstalled()) items.push_back(seen);
    }
    std::ranges::sort(items, {}, [](const drive::SeenObject& item) { return item.rect.min.x; });
    std::vector<std::string> paths;
    for (const auto& item : items) paths.push_back(item.path);
    return paths;
}

// The first slot object is taken as the right answer; at() throws if an item has none.
std::string RightArea(const std::string& item) {
    return ElementAt(item).slotObjects.at(0)->Path();
}

void DragTo(drive::Driver& app, const std::string& item, const std::string& area) {
    app.Drag(app.Find(item).rect.center(), app.Find(area).rect.center());
}

void WaitForTheFirstRound(drive::Driver& app) {
    // The sounds of the opening are taken here so that later checks see only what a drop caused.
    app.Wait(1.5);  // made and slid in
    app.TakeSounds();
}

TEST(Game16, AWrongBoxWobblesAndSendsTheItemBackWithoutAdvancing) {
    drive::Driver app({.scene = "Game16"});
    WaitForTheFirstRound(app);
    const std::vector<std::string> items = Waiting(app);
    ASSERT_EQ(items.size(), 3u);
    const std::string& item = items.front();
    const Rect rest = app.Find(item).rect;
    // An item for Red goes to Yellow; an item for Yellow or Blue goes to Red.
    const std::string wrong = RightArea(item) == kAreas[0] ? kAreas[1] : kAreas[0];

    DragTo(app, item, wrong);
    EXPECT_THAT(app.TakeSounds(), Contains("wrong"));
    app.Wait(0.2);
    EXPECT_NE(World::Get().Find(item)->angle, 0);  // in mid-wobble
    app.Wait(2);
    EXPECT_NEAR(glm::distance(app.Find(item).rect.center(), rest.center()), 0, 1);
    EXPECT_EQ(Waiting(app), items);
    // The press stopped the hint; the return armed it again.
    EXPECT_TRUE(app.WaitUntil([&] { return app.CurrentHint().has_value(); }, 9));

    // Only right answers advance: the next round comes after the third.
    for (const std::string& each : items) {
        DragTo(app, each, RightArea(each));
        EXPECT_THAT(app.TakeSounds(), Contains("put-in-place"));
    }
    app.Wait(2);
    EXPECT_EQ(Waiting(app).size(), 3u);
    EXPECT_THAT(Waiting(app), Not(Contains(items.front())));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game16, TouchesWaitUntilTheItemsHaveSlidIn) {
    drive::Driver app({.scene = "Game16"});
    // The press aims at where the item is now, so a refusal comes from the slide and not from a
    // miss. The second press, half a second later, reads the position again.
    app.Wait(0.25);  // the first round is sliding in
    std::vector<std::string> items = Waiting(app);
    ASSERT_EQ(items.size(), 3u);
    app.Down(0, app.Find(items[1]).rect.center());
    EXPECT_FALSE(ElementAt(items[1]).IsDragged());
    app.Up(0);
    app.Wait(0.5);
    app.Down(0, app.Find(items[1]).rect.center());
    EXPECT_TRUE(ElementAt(items[1]).IsDragged());
    app.Up(0);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game16, FiveRoundsFillEachBoxWithOneOfEveryKindAndThenTheEndChainRuns) {
    drive::Driver app({.scene = "Game16"});
    WaitForTheFirstRound(app);
    for (int round = 0; round < Game16Controller::kKinds; ++round) {
        // The list is made once, before the first drag, so items installed during the loop do not
        // disturb it.
        for (const std::string& item : Waiting(app)) DragTo(app, item, RightArea(item));
        app.Wait(1.5);
    }
    EXPECT_THAT(Waiting(app), IsEmpty());
    for (const std::string& box : {"Red", "Yellow", "Blue"}) {
        // Each box must show the sprite orders 1 to 5. Were two of its five items to share an
        // order, a number would be missing and the sets would differ.
        std::set<int> orders;
        for (const drive::SeenObject& seen : app.Objects("CommonDraggableElement")) {
            const CommonDraggableElement& element = ElementAt(seen.path);
            if (element.slotObjects.at(0)->Path() == fmt::format("/Boxes/{}/DropArea", box)) {
                orders.insert(element.sprite().order);
            }
        }
        EXPECT_EQ(orders, (std::set<int>{1, 2, 3, 4, 5})) << box;
    }
    app.Wait(1);
    EXPECT_NO_THROW(app.Find("EndGamePopup"));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

/// A stage with the controller alone, its boxes made to order.
std::string Scene(int boxes, int pictures, int places, bool areasAreSlots = true) {
    std::string scene = "- {name: End, SwitchEnableProcess: {}}\n- {name: Hints, HintManager: {}}\n";
    std::string entries, slots;
    for (int box = 0; box < boxes; ++box) {
        scene += fmt::format("- name: Box{}\n  Game16BoxController: {{finalPositions: [", box);
        // The separator goes before every name but the first, so 3 places give P0, P1, P2. The
        // children written below must carry the same names.
        for (int place = 0; place < places; ++place) scene += fmt::format("{}P{}", place ? ", " : "", place);
        scene += "]}\n  children:\n  - {name: Area, BoxCollider: {size: [2, 2]}}\n";
        for (int place = 0; place < places; ++place) scene += fmt::format("  - {{name: P{}}}\n", place);
        entries += fmt::format("    - {{targetBox: /Box{0}, dropArea: /Box{0}/Area, iterationSprites: [", box);
        // The same picture is repeated, since these tests depend only on how many there are.
        for (int picture = 0; picture < pictures; ++picture)
            entries += (picture ? ", " : "") + std::string("Game16/paint-red");
        entries += "]}\n";
        if (areasAreSlots) slots += fmt::format("{}/Box{}/Area", box ? ", " : "", box);
    }
    return scene +
           "- name: Game\n  Game16DragAndDrop: {game16Controller: .}\n  Game16Controller:\n"
           "    game16DragAndDrop: .\n    hintManager: /Hints\n    packsEndProcesses: /End\n"
           "    slots: [" +
           slots + "]\n    iterationObjects:\n" + entries;
}

TEST(Game16, SceneDataThatBreaksTheGamesNeedsIsRefusedAtLoad) {
    Stage stage;
    // The whole scene must load first; otherwise the refusals below could come from a mistake in
    // Scene itself.
    EXPECT_NO_THROW(stage.Open(Scene(3, 5, 5)));
    const std::pair<std::string, const char*> broken[] = {
        {Scene(2, 5, 5), "needs 3 boxes, not 2"},
        {Scene(0, 5, 5), "needs 3 boxes, not 0"},
        {Scene(3, 4, 5), "needs 5 iterationSprites, not 4"},
        {Scene(3, 5, 3), "needs 5 finalPositions, not 3"},
        {Scene(3, 5, 5, false), "is not among the slots"},
        {[] {
             // The text "targetBox: /Box1, " is 18 characters long, so only the second box loses
             // its key and the rest of the entry stays valid.
             std::string scene = Scene(3, 5, 5);
             return scene.erase(scene.find("targetBox: /Box1, "), 18);
         }(),
         "targetBox"},
    };
    for (const auto& [scene, reason] : broken) {
        SCOPED_TRACE(reason);
        try {
            stage.Open(scene);
            // Reached only if the broken scene opened. It records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "loaded";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(reason));
        }
    }
}

}  // namespace
