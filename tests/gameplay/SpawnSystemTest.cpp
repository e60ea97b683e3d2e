/*
 * Plays out item spawning from YAML scenes: a RespawnController brings ItemsPacks in turn, and
 * each pack starts the spawn steps of its items. The Spawning fixture joins items, marker steps,
 * packs and controller into one scene, logs each step start by name, and lets a test stand in for
 * the player by starting an item's handle step. The order in the log is then what most tests
 * check. The tests of shuffling read the packs and places directly, over several runs, and the
 * last test expects broken data to be refused while the scene loads.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "gameplay/GameSystems/DragSystem/DropArea.h"
#include "gameplay/GameSystems/SpawnSystem/RespawnController.h"
#include "support/Stage.h"

using namespace engine;
using namespace Quillo;
using Quillo::DragAndDropSystem::DraggableElement;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// An item, its spawn mark and its handle step, accepted by the one area. Names: I<n>, Spawned<n>, Done<n>.
std::string Items(int count) {
    std::string yaml = "- name: Items\n  children:\n";
    for (int n = 1; n <= count; ++n) {
        // Doubled braces come out of fmt as single ones, and {0} is the item's number. Home is
        // placed at x equal to that number, which the test of dealt places relies on.
        yaml += fmt::format(
            "  - {{name: Spawned{0}, SwitchEnableProcess: {{duration: 0}}}}\n"
            "  - {{name: Done{0}, SwitchEnableProcess: {{duration: 0}}}}\n"
            "  - {{name: Home{0}, at: [{0}, 0]}}\n"
            "  - {{name: I{0}, DraggableElement: {{dragChecker: /Judge, spawnProcess: ../Spawned{0}, "
            "handleCompleteProcess: ../Done{0}, SpawnPoint: ../Home{0}}}}}\n",
            n);
    }
    // Joins the item paths for the area's list, with a comma before each but the first: two items
    // give "/Items/I1, /Items/I2". An item missing from this list could not be placed, and a pack
    // holding it is refused at load.
    std::string all;
    for (int n = 1; n <= count; ++n) all += fmt::format("{}/Items/I{}", n > 1 ? ", " : "", n);
    return yaml + "- {name: Judge, DragResultService: {dropAreas: [/Place]}}\n" +
           "- {name: Place, size: [1, 1], DropArea: {availableItemsForDrop: [" + all + "]}}\n";
}

// Steps for the controller and packs to start, so that their moments show in the log. Those with
// zero duration finish at once. Go takes 2 seconds, which is why tests wait 2.1 after starting it.
constexpr const char* kMarks = R"(
- name: Marks
  children:
  - {name: Opening, SwitchEnableProcess: {duration: 1}}
  - {name: Go, SwitchEnableProcess: {duration: 2}}
  - {name: PackDone, SwitchEnableProcess: {duration: 0}}
  - {name: EachItem, SwitchEnableProcess: {duration: 0}}
  - {name: NextPack, SwitchEnableProcess: {duration: 0}}
  - {name: End, SwitchEnableProcess: {duration: 0}}
)";

class Spawning : public testing::Test {
protected:
    // The packs text is pasted between other YAML, so it has to end with a line break. The
    // controller text goes inside braces, as a list of fields. Each call replaces the scene but
    // leaves the log as it is, so a test that opens several scenes takes the log in between if it
    // checks it.
    void Open(const std::string& packs, const std::string& controller, int items = 5) {
        stage.Open(Items(items) + kMarks + packs + "- name: Spawner\n  RespawnController: {" + controller + "}\n");
        for (ProcessBase* step : World::Get().FindAll<ProcessBase>()) {
            const std::string name = step->object().name;
            // Subscribed before the first frames run, so the steps that the controller starts in
            // them are in the log when Open returns.
            step->ProcessStarted.Subscribe(Owner(step), [this, name] { log.push_back(name); });
        }
        stage.Frames();
    }
    // Starts the item's handle step directly, without any dragging. The pack takes each such start
    // and completion as one item handled.
    void Handle(int n) { stage.Get<ProcessBase>(fmt::format("Done{}", n)).StartProcess(); }
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    RespawnController& spawner() { return stage.Get<RespawnController>("Spawner"); }

    Stage stage;
    std::vector<std::string> log;
};

TEST_F(Spawning, PacksComeInTurnEachClosingBeforeTheNextOpensAndTheLastEndsTheGame) {
    Open(R"(
- {name: P1, ItemsPack: {items: [/Items/I1, /Items/I2], onNextItemSpawnProcess: [/Marks/EachItem], onPackHandledProcesses: [/Marks/PackDone]}}
- {name: P2, ItemsPack: {items: [/Items/I3], onPackHandledProcesses: [/Marks/PackDone]}}
)",
         "spawnPacks: [/P1, /P2], onNextSpawnProcesses: [/Marks/NextPack], packsEndProcesses: [/Marks/End]");
    // The controller's step for a new pack comes first, then each item's own spawn step followed
    // by the pack's step for an item.
    EXPECT_THAT(Take(), ElementsAre("NextPack", "Spawned1", "EachItem", "Spawned2", "EachItem"));
    Handle(1);
    Handle(1);  // the count is of events
    // Two events close the pack of two, though I2 was not handled. P1's closing step runs before
    // the controller announces the next pack. P2 names no step for its items, so no EachItem
    // follows Spawned3.
    EXPECT_THAT(Take(), ElementsAre("Done1", "Done1", "PackDone", "NextPack", "Spawned3"));
    int completed = 0;
    spawner().Completed.Subscribe(Owner(&spawner()), [&] { ++completed; });
    Handle(3);
    // After the last pack the end step comes in place of NextPack.
    EXPECT_THAT(Take(), ElementsAre("Done3", "PackDone", "End"));
    EXPECT_EQ(completed, 1);
    spawner().SpawnNextPack();  // every pack has come
    EXPECT_TRUE(Take().empty());
}

TEST_F(Spawning, APackWithADelaySpawnsItsItemsOneByOneFromTheStart) {
    Open(
        "- {name: P1, ItemsPack: {items: [/Items/I1, /Items/I2, /Items/I3], spawnDelay: 0.5, "
        "onNextItemSpawnProcess: [/Marks/EachItem]}}\n",
        "spawnPacks: [/P1]");
    // The first item does not wait for the delay. The others follow at about 0.5 and 1.0 seconds,
    // and the waits look just before and just after the second one is due.
    EXPECT_THAT(Take(), ElementsAre("Spawned1", "EachItem"));
    stage.Wait(0.45f);
    EXPECT_TRUE(Take().empty());
    stage.Wait(0.1f);
    EXPECT_THAT(Take(), ElementsAre("Spawned2", "EachItem"));
    stage.Wait(0.5f);
    EXPECT_THAT(Take(), ElementsAre("Spawned3", "EachItem"));
    stage.Wait(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Spawning, OpeningStepsAndTheStartStepDecideWhenTheFirstPackComes) {
    const char* pack = "- {name: P1, ItemsPack: {items: [/Items/I1]}}\n";
    // Without a start step the first pack comes before the opening.
    Open(pack, "spawnPacks: [/P1], beforeStartProcesses: [/Marks/Opening]");
    EXPECT_THAT(Take(), ElementsAre("Spawned1", "Opening"));

    // With one, it waits for that step, with or without autoSpawn.
    for (const char* spawn : {"true", "false"}) {
        // With autoSpawn false this scene loads without any spawnNextPackTriggerProcesses, as the
        // start step brings the first pack. Without opening and start steps the same data is
        // refused, as the last test shows.
        Open(pack,
             std::string("spawnPacks: [/P1], beforeStartProcesses: [/Marks/Opening], startGameProcess: /Marks/Go, "
                         "autoSpawn: ") +
                 spawn);
        EXPECT_THAT(Take(), ElementsAre("Opening"));
        stage.Get<ProcessBase>("Go").StartProcess();
        stage.Wait(2.1f);
        EXPECT_THAT(Take(), ElementsAre("Go", "Spawned1"));
    }

    // Without opening steps the start step is not waited for.
    Open(pack, "spawnPacks: [/P1], startGameProcess: /Marks/Go");
    // Go was not started at all, yet the pack has come.
    EXPECT_THAT(Take(), ElementsAre("Spawned1"));
}

TEST_F(Spawning, WithoutAutoSpawnEachPackWaitsForATrigger) {
    Open(R"(
- {name: P1, ItemsPack: {items: [/Items/I1]}}
- {name: P2, ItemsPack: {items: [/Items/I2]}}
)",
         "spawnPacks: [/P1, /P2], autoSpawn: false, spawnNextPackTriggerProcesses: [/Marks/Go]");
    EXPECT_TRUE(Take().empty());
    stage.Get<ProcessBase>("Go").StartProcess();
    stage.Wait(2.1f);
    EXPECT_THAT(Take(), ElementsAre("Go", "Spawned1"));
    Handle(1);
    stage.Wait(1);
    // Handling its only item finishes P1, but the further second brings nothing: P2 waits for Go
    // to run again.
    EXPECT_THAT(Take(), ElementsAre("Done1"));
    stage.Get<ProcessBase>("Go").StartProcess();
    stage.Wait(2.1f);
    EXPECT_THAT(Take(), ElementsAre("Go", "Spawned2"));
}

TEST_F(Spawning, MixingBetweenPacksKeepsEachPacksSize) {
    std::set<std::set<std::string>> firstPacks;
    std::map<std::string, int> inFirstPack;
    for (int run = 0; run < 12; ++run) {
        // With autoSpawn off and Go not started, no pack is spawned; the mixing is already done
        // when Open returns, so the packs' lists can be read straight away.
        Open(R"(
- {name: P1, ItemsPack: {items: [/Items/I1, /Items/I2]}}
- {name: P2, ItemsPack: {items: [/Items/I3, /Items/I4, /Items/I5]}}
)",
             "spawnPacks: [/P1, /P2], shuffleBetweenPacks: true, autoSpawn: false, spawnNextPackTriggerProcesses: "
             "[/Marks/Go]");
        std::set<const DraggableElement*> all;
        for (const char* name : {"P1", "P2"}) {
            for (const auto& item : stage.Get<ItemsPack>(name).items) all.insert(item.get());
        }
        EXPECT_EQ(stage.Get<ItemsPack>("P1").items.size(), 2u);
        EXPECT_EQ(stage.Get<ItemsPack>("P2").items.size(), 3u);
        // Two and three entries that make five different items show that none was lost or put in
        // both packs.
        EXPECT_EQ(all.size(), 5u);
        std::set<std::string> first;
        for (const auto& item : stage.Get<ItemsPack>("P1").items) first.insert(item->object().name);
        for (const std::string& name : first) ++inFirstPack[name];
        firstPacks.insert(first);
    }
    // The split is drawn anew each time, and any item can land in any pack.
    EXPECT_GT(firstPacks.size(), 3u);
    // The map has an entry for each item that was in P1 at least once, so five entries mean that
    // every item got there.
    EXPECT_EQ(inFirstPack.size(), 5u);
}

TEST_F(Spawning, DealtPlacesSwapAmongThemselvesAndTheSavedOrderFollowsThem) {
    std::set<std::vector<std::string>> orders;
    for (int run = 0; run < 8; ++run) {
        Open("- {name: P1, ItemsPack: {items: [/Items/I1, /Items/I2, /Items/I3]}}\n",
             "spawnPacks: [/P1], shuffleSpawnPositions: true, saveSpawnOrder: true, "
             "spawnPositions: [/Items/Home1, /Items/Home2, /Items/Home3]");
        // The places took each other's positions, and the list names them in the order of the positions.
        const auto& places = spawner().spawnPositions;
        ASSERT_EQ(places.size(), 3u);
        // Home1 to Home3 began at x 1, 2 and 3. If Home1 was dealt the position 3, it now stands
        // last in the list, so the x values still rise by one from index to index.
        for (size_t k = 0; k < 3; ++k) EXPECT_EQ(places[k]->position().x, static_cast<float>(k + 1));
        // The items spawn in the order of the positions, whichever place each was given.
        const auto& items = stage.Get<ItemsPack>("P1").items;
        ASSERT_EQ(items.size(), 3u);
        std::vector<std::string> order;
        for (size_t k = 0; k < 3; ++k) {
            // Compares addresses: the item's spawn point must be that very place, not just one at
            // the same position.
            EXPECT_EQ(&items[k]->SpawnPoint(), places[k].get());
            order.push_back(items[k]->object().name);
        }
        // The last character of an item's name is its number, so I2 is expected to log Spawned2.
        // This holds for names with a single digit, as here.
        EXPECT_THAT(Take(),
                    ElementsAre(fmt::format("Spawned{}", order[0].back()), fmt::format("Spawned{}", order[1].back()),
                                fmt::format("Spawned{}", order[2].back())));
        orders.insert(order);
    }
    // Three places can be dealt in six orders, and at least three of them must appear in the eight
    // runs.
    EXPECT_GT(orders.size(), 2u);  // dealt anew each time
}

TEST(SpawningData, DataThatCouldNeverFinishIsRefusedAtLoad) {
    const std::string items = Items(2);
    // Each entry pairs the rest of a scene with words its error must contain. Lost is refused
    // because the area's list does not name it. In the last entry P does hold the item for Home1,
    // but mixing could give it I2 instead, so what may happen is enough for a refusal.
    const std::pair<std::string, const char*> broken[] = {
        {"- {name: S, RespawnController: {}}\n", "at least one pack"},
        {"- {name: P, ItemsPack: {}}\n- {name: S, RespawnController: {spawnPacks: [/P]}}\n", "no items"},
        {"- {name: Lost, DraggableElement: {dragChecker: /Judge, handleCompleteProcess: /Items/Done1}}\n"
         "- {name: P, ItemsPack: {items: [/Items/I1, /Lost]}}\n- {name: S, RespawnController: {spawnPacks: [/P]}}\n",
         "could never be placed"},
        {"- {name: P, ItemsPack: {items: [/Items/I1]}}\n- {name: Q, ItemsPack: {items: [/Items/I2]}}\n"
         "- {name: S, RespawnController: {spawnPacks: [/P, /Q], autoSpawn: false}}\n",
         "spawnNextPackTriggerProcesses"},
        {"- {name: P, ItemsPack: {items: [/Items/I1]}}\n- {name: S, RespawnController: {spawnPacks: [/P], autoSpawn: "
         "false}}\n",
         "spawnNextPackTriggerProcesses"},
        // Spawned in the order of the places, a pack needs an item on every place.
        {"- {name: P, ItemsPack: {items: [/Items/I1]}}\n- {name: S, RespawnController: {spawnPacks: [/P], "
         "shuffleSpawnPositions: true, saveSpawnOrder: true, spawnPositions: [/Items/Home1, /Items/Home2]}}\n",
         "spawnPacks[0] has no item whose SpawnPoint is /Items/Home2"},
        {"- {name: P, ItemsPack: {items: [/Items/I1]}}\n- {name: Q, ItemsPack: {items: [/Items/I2]}}\n"
         "- {name: S, RespawnController: {spawnPacks: [/P, /Q], shuffleBetweenPacks: true, shuffleSpawnPositions: "
         "true, saveSpawnOrder: true, spawnPositions: [/Items/Home1]}}\n",
         "mixed between the packs, spawnPacks[0] may get no item whose SpawnPoint is /Items/Home1"},
    };
    // One stage serves all entries, so a scene that failed to load must not keep the next one from
    // being opened.
    Stage stage;
    for (const auto& [scene, reason] : broken) {
        SCOPED_TRACE(reason);
        try {
            stage.Open(items + scene);
            // Reached only if the broken scene loaded. It records the failure without throwing, so
            // the remaining entries are still tried.
            ADD_FAILURE() << "loaded";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(reason));
            // The message has to begin with the scene's file name and a line number, so that an
            // author can find the faulty entry.
            EXPECT_THAT(error.what(), ContainsRegex("^Test\\.yaml:[0-9]+: "));
        }
    }
}

}  // namespace
