// Game 7 through the screen: garments into the suitcase of their pattern, where the sweater and the jeans lie, and
// what a wrong or an empty drop does.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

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

/// Garments are known by their component: a lifted one moves to another parent, and so to another path.
using Thing = Ref<DraggableElement>;

std::vector<Thing> Waiting(const drive::Driver& app) {
    std::vector<Thing> things;
    for (const drive::SeenObject& seen : app.Objects("DraggableElement")) {
        auto& thing = World::Get().Find(seen.path)->Require<DraggableElement>();
        if (thing.IsSpawned() && !thing.IsHandled()) things.emplace_back(&thing);
    }
    return things;
}

/// The centre on screen of a suitcase that takes the garment (`right`) or of one that does not.
Vec2 CaseFor(const drive::Driver& app, const Thing& thing, bool right) {
    for (const drive::SeenObject& seen : app.Objects("DropArea")) {
        const auto& takes = World::Get().Find(seen.path)->Require<DropArea>().availableItemsForDrop;
        if ((std::ranges::find(takes, thing) != takes.end()) == right) return seen.rect.center();
    }
    throw std::runtime_error("no such suitcase");
}

Vec2 At(const drive::Driver& app, const Thing& thing) {
    return app.Find(thing->object().Path()).rect.center();
}

void Carry(drive::Driver& app, Vec2 from, Vec2 to) {
    app.Down(0, from);
    constexpr int kSteps = 20;
    for (int step = 1; step <= kSteps; ++step) app.Move(0, from + (to - from) * (static_cast<float>(step) / kSteps));
    app.Wait(0.4);
    app.Up(0);
}

drive::Driver Open(uint32_t seed = 1) {
    drive::Options options;
    options.scene = "Game7";
    options.engine.seed = seed;
    return drive::Driver(options);
}

void WaitForTheFirstPack(drive::Driver& app) {
    app.Wait(1.5);
    app.TakeSounds();
}

/// Where in its suitcase a packed garment lies, in world units from the suitcase's middle.
Vec2 InItsCase(const Thing& garment) {
    const Object& spot = *garment->object().parent();
    const Object& suitcase = *spot.parent()->parent();
    return Vec2(spot.position() - suitcase.position());
}

TEST(Game7, AWrongSuitcaseOrTheFloorSendsTheGarmentHomeUnlockedWithoutAdvancing) {
    drive::Driver app = Open();
    WaitForTheFirstPack(app);
    const std::vector<Thing> garments = Waiting(app);
    ASSERT_EQ(garments.size(), 3u);
    const Thing& garment = garments.front();
    const Vec2 home = At(app, garment);
    for (const bool onTheFloor : {false, true}) {
        SCOPED_TRACE(onTheFloor ? "floor" : "wrong suitcase");
        Carry(app, home, onTheFloor ? Vec2{home.x + 250, home.y - 250} : CaseFor(app, garment, false));
        EXPECT_THAT(app.TakeSounds(), Contains(onTheFloor ? "slide" : "wrong"));
        app.Wait(1.2);
        EXPECT_LT(glm::distance(At(app, garment), home), 2.f);
        EXPECT_TRUE(garment->enabled());
        EXPECT_THAT(Waiting(app), testing::UnorderedElementsAreArray(garments));
    }
    Carry(app, home, CaseFor(app, garment, true));
    EXPECT_THAT(app.TakeSounds(), Contains("put-in-place"));
    app.Wait(1);
    EXPECT_TRUE(garment->IsHandled());
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

// Packs come in a new order on each seed; the bottom left of each suitcase is the jeans' place in the scene.
TEST(Game7, TheFirstOfTheSweaterAndTheJeansLiesWhereTheJeansWereToGoAndAllStaysPacked) {
    const Vec2 jeansPlace{-0.95f, -0.35f}, sweaterPlace{0.95f, -0.35f};
    std::map<bool, int> seen;  // by whether the sweater came first
    for (uint32_t seed = 1; seed <= 8 && (seen[true] == 0 || seen[false] == 0); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        drive::Driver app = Open(seed);
        WaitForTheFirstPack(app);
        std::vector<Thing> packed;
        std::string first;
        for (int pack = 0; pack < 4; ++pack) {
            const std::vector<Thing> garments = Waiting(app);
            ASSERT_EQ(garments.size(), 3u);
            for (const Thing& garment : garments) {
                const std::string kind = garment->object().name;
                if (first.empty() && (kind == "Sweater" || kind == "Jeans")) first = kind;
                Carry(app, At(app, garment), CaseFor(app, garment, true));
                app.Wait(0.8);
                ASSERT_TRUE(garment->IsHandled()) << pack << " " << garment->object().Path();
                packed.push_back(garment);
            }
            app.Wait(2.6);
        }
        app.Wait(4);
        EXPECT_NO_THROW(app.Find("EndGamePopup"));
        ++seen[first == "Sweater"];
        ASSERT_EQ(packed.size(), 12u);
        for (const Thing& garment : packed) {
            const std::string kind = garment->object().name;
            EXPECT_NO_THROW(app.Find(garment->object().Path())) << kind << " is no longer to be seen";
            if (kind != "Sweater" && kind != "Jeans") continue;
            const Vec2 expected = kind == first ? jeansPlace : sweaterPlace;
            EXPECT_LT(glm::distance(InItsCase(garment), expected), 0.01f) << kind;
        }
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
    }
    EXPECT_GT(seen[true], 0);
    EXPECT_GT(seen[false], 0);
}

TEST(Game7, GarmentsAndSuitcasesAreBigOnScreenAndClearOfTheBackButtonOnEveryShape) {
    for (const auto [width, height] :
         {std::pair(1280, 1024), std::pair(2048, 1536), std::pair(1920, 1080), std::pair(2400, 1080)}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Options options;
        options.scene = "Game7";
        options.engine.screenWidth = width;
        options.engine.screenHeight = height;
        drive::Driver app(options);
        app.Wait(1.5);
        const Rect back = app.Find("BackButton").rect;
        const Rect screen{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
        const float least = 150.f * static_cast<float>(height) / 1080;
        std::vector<Rect> touched;
        for (const Thing& thing : Waiting(app)) touched.push_back(app.Find(thing->object().Path()).rect);
        for (const drive::SeenObject& suitcase : app.Objects("DropArea")) touched.push_back(suitcase.rect);
        ASSERT_EQ(touched.size(), 6u);
        for (const Rect& rect : touched) {
            EXPECT_GE(std::min(rect.size().x, rect.size().y), least);
            EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max));
            EXPECT_FALSE(rect.Overlaps(back));
        }
    }
}

TEST(Game7, SceneDataThatBreaksItsNeedsIsRefusedAtLoad) {
    Stage stage;
    const std::string scene = *Assets::Get().ReadText("scenes/Game7.yaml");
    auto changed = [&](const std::string& from, const std::string& to) {
        std::string copy = scene;
        const size_t at = copy.find(from);
        if (at == std::string::npos) throw std::runtime_error("no " + from);
        return copy.replace(at, from.size(), to);
    };
    EXPECT_NO_THROW(stage.Open(scene, "Game7"));
    const std::pair<std::string, const char*> broken[] = {
        {changed("items: [/Rail/Left/Sweater, /Rail/Middle/Sweater, /Rail/Right/Sweater]", "items: []"),
         "has no items"},
        {changed("accepts: [/Rail/Left/Sweater,", "accepts: ["), "could never be placed"},
        {changed("jeansPack: /Game/Packs/Jeans, ", ""), "jeansPack"},
    };
    for (const auto& [data, reason] : broken) {
        SCOPED_TRACE(reason);
        EXPECT_THAT([&] { stage.Open(data, "Game7"); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(reason)));
    }
}

}  // namespace
