// Playing a game assembled in its scene through the screen: things to drag, and the places that take them.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "drive/Driver.h"
#include "engine/base/Assets.h"
#include "engine/base/BuildInfo.h"
#include "engine/base/Data.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "gameplay/GameSystems/DragSystem/DraggableElement.h"
#include "gameplay/GameSystems/DragSystem/DropArea.h"
#include "support/Stage.h"

namespace drag_play {

/// Things are known by their component: a lifted thing moves to another parent, and so to another path.
using Thing = engine::Ref<Quillo::DragAndDropSystem::DraggableElement>;

/// The things in play that are still to be given.
inline std::vector<Thing> Waiting(const drive::Driver& app) {
    std::vector<Thing> things;
    for (const drive::SeenObject& seen : app.Objects("DraggableElement")) {
        auto& thing = engine::World::Get().Find(seen.path)->Require<Quillo::DragAndDropSystem::DraggableElement>();
        if (thing.IsSpawned() && !thing.IsHandled()) things.emplace_back(&thing);
    }
    return things;
}

inline std::string NameOf(const Thing& thing) {
    return thing->object().name;
}

inline engine::Vec2 At(const drive::Driver& app, const Thing& thing) {
    return app.Find(thing->object().Path()).rect.center();
}

/// The centre on screen of the drop area at this path.
inline engine::Vec2 PlaceAt(const drive::Driver& app, const std::string& path) {
    return app.Find(path).rect.center();
}

/// A finger that carries the thing there and stays a moment before it lifts, as a child's does.
inline void Carry(drive::Driver& app, engine::Vec2 from, engine::Vec2 to) {
    app.Down(0, from);
    constexpr int kSteps = 20;
    for (int step = 1; step <= kSteps; ++step) app.Move(0, from + (to - from) * (static_cast<float>(step) / kSteps));
    app.Wait(0.4);
    app.Up(0);
}

/// Whether the thing now rests somewhere under this object.
inline bool RestsIn(const Thing& thing, const std::string& path) {
    return thing->object().Path().rfind(path + "/", 0) == 0;
}

/// The centre on screen of a shown place that takes the thing (`right`) or of one that does not.
inline engine::Vec2 PlaceFor(const drive::Driver& app, const Thing& thing, bool right) {
    for (const drive::SeenObject& seen : app.Objects("DropArea")) {
        const auto& takes =
            engine::World::Get().Find(seen.path)->Require<Quillo::DragAndDropSystem::DropArea>().availableItemsForDrop;
        if ((std::ranges::find(takes, thing) != takes.end()) == right) return seen.rect.center();
    }
    throw std::runtime_error("no such place");
}

/// Carries the thing from its home to each point in turn, places that do not take it first and bare ground last.
/// Each drop is answered, with `wrong` on a place and `slide` on the ground, and the thing goes back home, free to be
/// carried again, while the same things as before still wait.
inline void ExpectSentHome(drive::Driver& app, const Thing& thing, const std::vector<engine::Vec2>& places,
                           engine::Vec2 ground) {
    const std::vector<Thing> waiting = Waiting(app);
    const engine::Vec2 home = At(app, thing);
    std::vector<engine::Vec2> drops = places;
    drops.push_back(ground);
    for (size_t drop = 0; drop < drops.size(); ++drop) {
        const bool onTheGround = drop + 1 == drops.size();
        SCOPED_TRACE(onTheGround ? "on the ground" : "on a wrong place");
        Carry(app, home, drops[drop]);
        EXPECT_THAT(app.TakeSounds(), testing::Contains(onTheGround ? "slide" : "wrong"));
        app.Wait(1.2);
        EXPECT_LT(glm::distance(At(app, thing), home), 2.f);
        EXPECT_TRUE(thing->enabled());
        EXPECT_FALSE(thing->IsHandled());
        EXPECT_THAT(Waiting(app), testing::UnorderedElementsAreArray(waiting));
    }
}

/// Carries the thing to its place, which takes it for good.
inline void ExpectPlaced(drive::Driver& app, const Thing& thing) {
    Carry(app, At(app, thing), PlaceFor(app, thing, true));
    EXPECT_THAT(app.TakeSounds(), testing::Contains("put-in-place"));
    app.Wait(1);
    EXPECT_TRUE(thing->IsHandled());
}

/// The first pack has come in and its arrival sounds are over.
inline void WaitForTheFirstPack(drive::Driver& app) {
    app.Wait(1.5);
    app.TakeSounds();
}

/// In the scene's first pack, of `count` things, the first thing is dropped on a place that does not take it and on
/// the ground `aside` pixels from its home, and goes home each time; then it is placed.
inline void ExpectWrongDropsSendTheFirstThingHome(const std::string& scene, size_t count, engine::Vec2 aside) {
    drive::Driver app({.scene = scene});
    WaitForTheFirstPack(app);
    const std::vector<Thing> things = Waiting(app);
    ASSERT_EQ(things.size(), count);
    const Thing& thing = things.front();
    ExpectSentHome(app, thing, {PlaceFor(app, thing, false)}, At(app, thing) + aside);
    ExpectPlaced(app, thing);
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

/// Gives each of `packs` packs of `each` things to their places in turn; every thing comes once, and each pack ends
/// with a cheer. Returns the things given, in order.
inline std::vector<Thing> GiveEveryPack(drive::Driver& app, int packs, size_t each) {
    std::vector<Thing> given;
    for (int pack = 0; pack < packs; ++pack) {
        SCOPED_TRACE(testing::Message() << "pack " << pack);
        const std::vector<Thing> things = Waiting(app);
        EXPECT_EQ(things.size(), each);
        for (const Thing& thing : things) {
            EXPECT_EQ(std::ranges::count(given, thing), 0) << NameOf(thing) << " came again";
            Carry(app, At(app, thing), PlaceFor(app, thing, true));
            app.Wait(0.8);
            given.push_back(thing);
        }
        EXPECT_THAT(app.TakeSounds(), testing::Contains("success"));
        app.Wait(2.2);
    }
    return given;
}

/// Within `seconds` the end-of-game pop-up is up, and nothing went wrong on the way.
inline void ExpectTheEnd(drive::Driver& app, double seconds) {
    app.Wait(seconds);
    EXPECT_NO_THROW(app.Find("EndGamePopup"));
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

/// The four screen shapes every game is played on.
inline constexpr std::pair<int, int> kScreens[] = {{1280, 1024}, {2048, 1536}, {1920, 1080}, {2400, 1080}};

inline drive::Options OnScreen(const std::string& scene, int width, int height) {
    drive::Options options;
    options.scene = scene;
    options.engine.screenWidth = width;
    options.engine.screenHeight = height;
    return options;
}

/// Opens the scene on each screen shape, lets its first pack come in, and hands it over with the screen's size.
template <class Look>
void OnEveryScreen(const std::string& scene, const Look& look) {
    for (const auto [width, height] : kScreens) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Driver app(OnScreen(scene, width, height));
        WaitForTheFirstPack(app);
        look(app, width, height);
    }
}

/// The rectangles of the things still to be placed and of every shown place.
inline std::vector<engine::Rect> ThingsAndPlaces(const drive::Driver& app) {
    std::vector<engine::Rect> rects;
    for (const Thing& thing : Waiting(app)) rects.push_back(app.Find(thing->object().Path()).rect);
    for (const drive::SeenObject& place : app.Objects("DropArea")) rects.push_back(place.rect);
    return rects;
}

/// What a child must touch is at least 150 px across on a 1080 px high screen, wholly on it and clear of the back
/// button.
inline void ExpectTouchable(const drive::Driver& app, const std::vector<engine::Rect>& rects, int width, int height) {
    const engine::Rect back = app.Find("BackButton").rect;
    const engine::Rect screen{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
    const float least = 150.f * static_cast<float>(height) / 1080;
    for (const engine::Rect& rect : rects) {
        EXPECT_GE(std::min(rect.size().x, rect.size().y), least);
        EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max));
        EXPECT_FALSE(rect.Overlaps(back));
    }
}

/// On every screen shape, the first pack's things and every shown place, `count` in all, can be touched.
inline void ExpectThingsAndPlacesTouchable(const std::string& scene, size_t count) {
    OnEveryScreen(scene, [count](const drive::Driver& app, int width, int height) {
        const std::vector<engine::Rect> touched = ThingsAndPlaces(app);
        ASSERT_EQ(touched.size(), count);
        ExpectTouchable(app, touched, width, height);
    });
}

/// A change to a scene's data that breaks what the scene needs: its first `from` becomes `to`, and loading it is
/// refused with an error that says `reason`.
struct Breakage {
    std::string from, to, reason;
};

/// The scene's data as it stands loads, and each breakage of it is refused at load for its reason.
inline void ExpectRefusedAtLoad(const std::string& scene, const std::vector<Breakage>& breakages) {
    Stage stage;
    const std::string data = *engine::Assets::Get().ReadText("scenes/" + scene + ".yaml");
    EXPECT_NO_THROW(stage.Open(data, scene));
    for (const Breakage& breakage : breakages) {
        SCOPED_TRACE(breakage.reason);
        const size_t at = data.find(breakage.from);
        ASSERT_NE(at, std::string::npos) << "the scene has no " << breakage.from;
        const std::string broken = std::string(data).replace(at, breakage.from.size(), breakage.to);
        EXPECT_THAT([&] { stage.Open(broken, scene); },
                    testing::ThrowsMessage<engine::DataError>(testing::HasSubstr(breakage.reason)));
    }
}

/// A game whose scene has each `from` replaced by its `to`, played with asset files of its own beside the app's:
/// `files` maps a name such as "skeletons/Test/plain.yaml" to its text.
class Altered {
public:
    Altered(const std::string& scene, const std::vector<std::pair<std::string, std::string>>& changes,
            const std::map<std::string, std::string>& files = {}, uint32_t seed = 1)
        : folder(testing::TempDir() + "orvel-altered-XXXXXX") {
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
        std::string data =
            *engine::files::Read(std::string(engine::build::AssetsFolder()) + "/scenes/" + scene + ".yaml");
        for (const auto& [from, to] : changes) {
            const size_t at = data.find(from);
            if (at == std::string::npos) throw std::runtime_error("the scene has no " + from);
            data.replace(at, from.size(), to);
        }
        std::filesystem::create_directories(folder + "/scenes");
        engine::files::Write(folder + "/scenes/" + scene + ".yaml", data);
        for (const auto& [name, text] : files) {
            std::filesystem::create_directories(std::filesystem::path(folder + "/" + name).parent_path());
            engine::files::Write(folder + "/" + name, text);
        }
        drive::Options options;
        options.scene = scene;
        options.engine.seed = seed;
        options.engine.assetFolders = {engine::build::AssetsFolder(), folder};  // the last one wins
        app = std::make_unique<drive::Driver>(options);
    }
    ~Altered() {
        app.reset();
        std::filesystem::remove_all(folder);
    }

    std::string folder;
    std::unique_ptr<drive::Driver> app;
};

}  // namespace drag_play
