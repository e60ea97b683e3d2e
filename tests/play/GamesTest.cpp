// Every game, played through by its hint alone, at every screen shape, and again after a minute of mashing.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/scene/World.h"
#include "gameplay/CommonDragAndDropSystem/CommonDraggableElement.h"
#include "gameplay/GameSystems/DragSystem/DraggableElement.h"
#include "gameplay/GameSystems/DragSystem/DropArea.h"
#include "play/HintPlayer.h"

namespace {

using testing::IsEmpty;

struct Screen {
    int width, height;
};

struct Game {
    const char* scene;
    std::vector<Screen> screens;
    double seconds;  // of game time, the most that playing it through by its hint may take
};

const Screen k5by4{1280, 1024}, k4by3{2048, 1536}, k16by9{1920, 1080}, k20by9{2400, 1080};

const Game kGames[] = {
    {"Game1", {k5by4, k4by3, k16by9, k20by9}, 240},  {"Game16", {k5by4, k4by3, k16by9, k20by9}, 300},
    {"Game17", {k5by4, k4by3, k16by9, k20by9}, 120}, {"Game18", {k5by4, k4by3, k16by9, k20by9}, 480},
    {"Game24", {k5by4, k4by3, k16by9, k20by9}, 150}, {"Game29", {k5by4, k4by3, k16by9, k20by9}, 150},
    {"Game19", {k5by4, k4by3, k16by9, k20by9}, 240}, {"Game20", {k5by4, k4by3, k16by9, k20by9}, 180},
    {"Game21", {k5by4, k4by3, k16by9, k20by9}, 240}, {"Game22", {k5by4, k4by3, k16by9, k20by9}, 180},
    {"Game25", {k5by4, k4by3, k16by9, k20by9}, 180}, {"Game28", {k5by4, k4by3, k16by9, k20by9}, 420},
    {"Game26", {k5by4, k4by3, k16by9, k20by9}, 240}, {"Game23", {k5by4, k4by3, k16by9, k20by9}, 240},
    {"Game27", {k5by4, k4by3, k16by9, k20by9}, 240}, {"Game3", {k5by4, k4by3, k16by9, k20by9}, 240},
    {"Game30", {k5by4, k4by3, k16by9, k20by9}, 240}, {"Game8", {k5by4, k4by3, k16by9, k20by9}, 240},
    {"Game14", {k5by4, k4by3, k16by9, k20by9}, 180}, {"Game10", {k5by4, k4by3, k16by9, k20by9}, 240},
    {"Game7", {k5by4, k4by3, k16by9, k20by9}, 240},  {"Game5", {k5by4, k4by3, k16by9, k20by9}, 240},
    {"Game2", {k5by4, k4by3, k16by9, k20by9}, 180},  {"Game11", {k5by4, k4by3, k16by9, k20by9}, 240},
    {"Game15", {k5by4, k4by3, k16by9, k20by9}, 180}, {"Game9", {k5by4, k4by3, k16by9, k20by9}, 180},
    {"Game4", {k5by4, k4by3, k16by9, k20by9}, 240},  {"Game13", {k5by4, k4by3, k16by9, k20by9}, 240},
    {"Game6", {k5by4, k4by3, k16by9, k20by9}, 180},  {"Game12", {k5by4, k4by3, k16by9, k20by9}, 180},
};

/// Games held to lasting more than a minute for a player who does only what their hint shows, and the least game
/// time that playing each so takes.
const std::map<std::string, double> kLeastSeconds = {
    {"Game1", 70},  {"Game3", 70},  {"Game5", 70},  {"Game7", 70},  {"Game8", 70},
    {"Game10", 70}, {"Game11", 70}, {"Game14", 70}, {"Game13", 70}, {"Game12", 70},
    {"Game6", 70},  {"Game2", 60},  {"Game4", 60},  {"Game9", 60},  {"Game15", 70},
};

drive::Driver Open(const Game& game, Screen screen, uint32_t seed = 1) {
    drive::Options options;
    options.scene = game.scene;
    options.engine.screenWidth = screen.width;
    options.engine.screenHeight = screen.height;
    options.engine.seed = seed;
    return drive::Driver(options);
}

class EveryGame : public testing::TestWithParam<Game> {};

TEST_P(EveryGame, FinishesByItsHintAfterAMinuteOfMashing) {
    const Game& game = GetParam();
    for (const uint32_t seed : {1u, 2u}) {
        const Screen screen = game.screens[seed % game.screens.size()];
        SCOPED_TRACE(testing::Message() << "seed " << seed << " at " << screen.width << "x" << screen.height);
        drive::Driver app = Open(game, screen, seed);
        play::Mash(app, {screen.width, screen.height}, 60, seed);
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
        if (!play::GameHasEnded(app)) EXPECT_TRUE(play::PlayByHints(app, game.seconds));
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
    }
}

// Under the sanitizers this shows that nothing dangles when a game is left in the middle of whatever it does.
TEST_P(EveryGame, CanBeLeftAtAnyMoment) {
    const Game& game = GetParam();
    const Screen screen = game.screens.front();
    for (const uint32_t seed : {3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        drive::Driver app = Open(game, screen, seed);
        play::Mash(app, {screen.width, screen.height}, 0.4 * seed, seed);
        if (seed % 2) app.Back();
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
    }
}

/// The thing a touch at the point takes: the smallest thing there that takes touches or, with none, the smallest
/// there at all, leaving out the hint's own hand, what fills much of the screen (the setting, canvases) and what the
/// app keeps over every scene.
std::optional<engine::Rect> ThingAt(const std::vector<drive::SeenObject>& seen, engine::Vec2 point, Screen screen) {
    std::vector<std::string> hands;
    for (const drive::SeenObject& each : seen) {
        if (std::ranges::count(each.components, "HintController") > 0) hands.push_back(each.path + "/");
    }
    const auto area = [](const engine::Rect& rect) { return rect.size().x * rect.size().y; };
    const float most = static_cast<float>(screen.width * screen.height) / 4;
    std::optional<engine::Rect> touched, shown;
    for (const drive::SeenObject& each : seen) {
        const bool hand =
            std::ranges::any_of(hands, [&](const std::string& path) { return (each.path + "/").starts_with(path); });
        if (hand || each.path.starts_with("/[") || play::IsBackButton(each) || !each.rect.Contains(point)) continue;
        if (area(each.rect) <= 0 || area(each.rect) >= most) continue;
        std::optional<engine::Rect>& smallest = play::Touchable(each) ? touched : shown;
        if (!smallest || area(each.rect) < area(*smallest)) smallest = each.rect;
    }
    return touched ? touched : shown;
}

/// One game at one of the shapes from 5:4 to 21:9, each a test of its own so that the slowest games stay within a
/// test's time under the sanitizers.
class EveryGameAtEveryShape : public testing::TestWithParam<std::tuple<Game, Screen>> {};

// A child follows the hand, and so does this player: the game ends, and wherever the hand presses, drags or lifts,
// the thing under the finger lies wholly on the screen and clear of the back button.
TEST_P(EveryGameAtEveryShape, FinishesByFollowingItsHintWhichPointsOnlyOnScreenAndClearOfTheBackButton) {
    const auto& [game, screen] = GetParam();
    drive::Driver app = Open(game, screen);
    ASSERT_EQ(app.scene(), game.scene);
    EXPECT_FALSE(play::GameHasEnded(app));
    const double start = app.time();
    const engine::Rect glass{{0, 0}, {static_cast<float>(screen.width), static_cast<float>(screen.height)}};
    std::vector<std::string> faults;
    const auto watch = [&](const std::vector<engine::Vec2>& stroke, const std::vector<drive::SeenObject>& seen) {
        const auto back = std::ranges::find_if(seen, play::IsBackButton);
        const std::optional<engine::Rect> thing = ThingAt(seen, stroke.front(), screen);
        const engine::Vec2 half = thing ? thing->size() / 2.f : engine::Vec2(0);
        for (const engine::Vec2 point : stroke) {
            const engine::Rect under{point - half, point + half};
            const bool onGlass = glass.Contains(under.min) && glass.Contains(under.max);
            const bool onBack = back != seen.end() && under.Overlaps(back->rect);
            if (!onGlass || onBack) {
                faults.push_back(fmt::format("at {:.0f} s, ({:.0f}, {:.0f}) with a thing {:.0f}x{:.0f}{}", app.time(),
                                             point.x, point.y, 2 * half.x, 2 * half.y,
                                             onBack ? " on the back button" : " off the screen"));
            }
        }
    };
    EXPECT_TRUE(play::PlayByHints(app, game.seconds, watch));
    if (kLeastSeconds.contains(game.scene)) EXPECT_GE(app.time() - start, kLeastSeconds.at(game.scene));
    EXPECT_THAT(faults, IsEmpty());
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

// The games assembled in their scenes show their hint after eight idle seconds and again every eight, as the
// code-driven games do.
TEST(StepChainGames, TheHintComesBackAfterEightIdleSeconds) {
    const auto shown = [](const drive::Driver& app) {
        const auto hint = app.CurrentHint();
        return hint && hint->by == "Quillo.HintController";
    };
    for (const char* scene : {"Game1", "Game2", "Game3", "Game5", "Game6", "Game7", "Game8", "Game9", "Game11",
                              "Game12", "Game13", "Game14", "Game15"}) {
        SCOPED_TRACE(scene);
        drive::Driver app = Open({scene, {}, 0}, k16by9);
        ASSERT_TRUE(app.WaitUntil([&] { return shown(app); }, 40));
        const double first = app.time();
        ASSERT_TRUE(app.WaitUntil([&] { return !shown(app); }, 5));
        ASSERT_TRUE(app.WaitUntil([&] { return shown(app); }, 20));
        EXPECT_NEAR(app.time() - first, 8, 0.2);
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
    }
}

/// The smallest of the seen objects with this component whose rectangle holds the point, among those `usable`.
const drive::SeenObject* SmallestAt(const std::vector<drive::SeenObject>& seen, engine::Vec2 point,
                                    const std::string& component,
                                    const std::function<bool(const engine::Object&)>& usable) {
    const drive::SeenObject* chosen = nullptr;
    for (const drive::SeenObject& each : seen) {
        if (std::ranges::count(each.components, component) == 0 || !each.rect.Contains(point)) continue;
        const engine::Object* object = engine::World::Get().Find(each.path);
        if (!object || !usable(*object)) continue;
        const auto area = [](const engine::Rect& rect) { return rect.size().x * rect.size().y; };
        if (!chosen || area(each.rect) < area(chosen->rect)) chosen = &each;
    }
    return chosen;
}

/// One wrong answer: a tap on `to`, or the thing at `from` (the hint's own when empty) carried onto `to`.
struct Wrong {
    std::string from, to;
};

/// Components that only show or take touches; a thing to tap has one of the game's own besides.
bool OnlyShows(const drive::SeenObject& seen) {
    static const std::set<std::string> kPlain = {"Sprite",      "Image",          "Skeleton",      "Text",
                                                 "BoxCollider", "CircleCollider", "LayoutElement", "CanvasGroup"};
    return std::ranges::all_of(seen.components, [](const std::string& name) { return kPlain.contains(name); });
}

/// How a child could answer wrongly what the hint shows from `point` to `end`: for a thing to carry, it given to a
/// shown place that its game's judge does not let it take, or another waiting thing that the place does not take
/// given to the place the hint shows; for a thing to tap, another thing like it (with the same components) tapped.
std::vector<Wrong> WrongAnswers(const drive::Driver& app, const std::vector<drive::SeenObject>& seen,
                                engine::Vec2 point, engine::Vec2 end, bool drag, Screen screen) {
    using CommonDragAndDropSystem::CommonDraggableElement;
    using engine::World;
    using Quillo::DragAndDropSystem::DraggableElement;
    using Quillo::DragAndDropSystem::DropArea;
    const engine::Rect glass{{0, 0}, {static_cast<float>(screen.width), static_cast<float>(screen.height)}};
    std::vector<Wrong> wrong;
    const auto add = [&](const drive::SeenObject& to, const drive::SeenObject* from = nullptr) {
        if (glass.Contains(to.rect.center()) && (!from || glass.Contains(from->rect.center())))
            wrong.push_back({from ? from->path : "", to.path});
    };
    const auto area = [](const engine::Rect& rect) { return rect.size().x * rect.size().y; };
    if (!drag) {
        const drive::SeenObject* tapped = nullptr;
        for (const drive::SeenObject& each : seen) {
            if (OnlyShows(each) || each.path.starts_with("/[") || play::IsBackButton(each) ||
                !each.rect.Contains(point) || area(each.rect) <= 0)
                continue;
            if (!tapped || area(each.rect) < area(tapped->rect)) tapped = &each;
        }
        if (!tapped) return wrong;
        for (const drive::SeenObject& each : seen) {
            if (each.components == tapped->components && each.path != tapped->path && !each.rect.Contains(point))
                add(each);
        }
        return wrong;
    }
    const auto waiting = [](const engine::Object& object) {
        const auto& thing = object.Require<DraggableElement>();
        return thing.IsSpawned() && !thing.IsHandled() && thing.enabled();
    };
    const auto free = [](const engine::Object& object) {
        return !object.Require<CommonDraggableElement>().IsInstalled();
    };
    const auto any = [](const engine::Object&) { return true; };
    const std::vector<drive::SeenObject> now = app.Objects();
    if (const auto* carried = SmallestAt(seen, point, "DraggableElement", waiting)) {
        const auto& thing = World::Get().Find(carried->path)->Require<DraggableElement>();
        const auto takes = [](const drive::SeenObject& place, const DraggableElement& element) {
            const auto& list = World::Get().Find(place.path)->Require<DropArea>().availableItemsForDrop;
            return std::ranges::count(list, &element, &engine::Ref<DraggableElement>::get) > 0;
        };
        for (const drive::SeenObject& place : now) {
            if (std::ranges::count(place.components, "DropArea") > 0 && !takes(place, thing)) add(place);
        }
        const drive::SeenObject* right = SmallestAt(now, end, "DropArea", any);
        if (!right) return wrong;
        for (const drive::SeenObject& other : now) {
            if (std::ranges::count(other.components, "DraggableElement") == 0 || other.path == carried->path) continue;
            const engine::Object& object = *World::Get().Find(other.path);
            if (waiting(object) && area(other.rect) > 0 && !takes(*right, object.Require<DraggableElement>()))
                add(*right, &other);
        }
    } else if (const auto* held = SmallestAt(seen, point, "CommonDraggableElement", free)) {
        const auto& thing = World::Get().Find(held->path)->Require<CommonDraggableElement>();
        // Every slot of the scene, the one that the hint shows being the nearest of the thing's own to its end.
        std::set<const engine::Object*> slots;
        for (const CommonDraggableElement* each : World::Get().FindAll<CommonDraggableElement>()) {
            for (const auto& slot : each->slotObjects) {
                if (slot && slot->active()) slots.insert(slot.get());
            }
        }
        const engine::Object* shown = nullptr;
        for (const auto& slot : thing.slotObjects) {
            const auto away = [&](const engine::Object* each) {
                return glm::distance(app.Find(each->Path()).rect.center(), end);
            };
            if (slot && slot->active() && (!shown || away(slot.get()) < away(shown))) shown = slot.get();
        }
        for (const engine::Object* slot : slots) {
            if (std::ranges::count(thing.slotObjects, slot, &engine::Ref<engine::Object>::get) == 0)
                add(app.Find(slot->Path()));
        }
        if (!shown) return wrong;
        for (const drive::SeenObject& other : now) {
            if (std::ranges::count(other.components, "CommonDraggableElement") == 0 || other.path == held->path)
                continue;
            const auto& element = World::Get().Find(other.path)->Require<CommonDraggableElement>();
            // A thing that already stands on the shown place is not given to it.
            const drive::SeenObject place = app.Find(shown->Path());
            if (!element.IsInstalled() && area(other.rect) > 0 && !other.rect.Contains(place.rect.center()) &&
                std::ranges::count(element.slotObjects, shown, &engine::Ref<engine::Object>::get) == 0)
                add(place, &other);
        }
    }
    return wrong;
}

// A wrong answer is always heard: the hint's thing given to a place that does not take it, or another thing like
// the one it shows tapped, starts a clip as the finger lifts.
TEST_P(EveryGame, AWrongAnswerIsHeard) {
    const Game& game = GetParam();
    // Game 29 has no wrong answer: only the pulsing orange takes a tap. Game 15's stand takes every picture and its
    // answer is judged by the picture's id, which this player cannot see; its own test gives it a stranger.
    static const std::set<std::string> kNotYet = {"Game15", "Game29"};
    if (kNotYet.contains(game.scene)) GTEST_SKIP() << "no wrong answer known to give";
    const Screen screen{1920, 1080};
    drive::Driver app = Open(game, screen);
    constexpr int kMostTries = 6;  // leaves the game its time to be played through
    int tried = 0;
    std::vector<std::string> silent;
    const auto watch = [&](const std::vector<engine::Vec2>& stroke, const std::vector<drive::SeenObject>& seen) {
        if (tried > 0) return;
        const bool drag = stroke.size() > 1;
        for (const Wrong& answer : WrongAnswers(app, seen, stroke.front(), stroke.back(), drag, screen)) {
            if (++tried > kMostTries) break;
            app.Wait(1);
            // Where they are now, if they move.
            const engine::Vec2 to = app.Find(answer.to).rect.center();
            const engine::Vec2 from = answer.from.empty() ? stroke.front() : app.Find(answer.from).rect.center();
            // What is heard from the moment the answer is given: the drop, or the press of the tap.
            if (drag) {
                app.Down(0, from);
                for (int step = 1; step <= 20; ++step) app.Move(0, glm::mix(from, to, step / 20.f));
                app.Wait(0.3);
                app.TakeSounds();
            } else {
                app.TakeSounds();
                app.Down(0, to);
            }
            app.Up(0);
            app.Wait(0.6);
            if (app.TakeSounds().empty()) {
                silent.push_back(fmt::format("{} {} to {}", drag ? "a drop of" : "a tap", answer.from, answer.to));
            }
            app.Wait(1.5);
        }
    };
    EXPECT_TRUE(play::PlayByHints(app, game.seconds, watch));
    EXPECT_GT(tried, 0) << "no wrong answer found to give";
    EXPECT_THAT(silent, IsEmpty());
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Games, EveryGame, testing::ValuesIn(kGames),
                         [](const testing::TestParamInfo<Game>& info) { return std::string(info.param.scene); });

INSTANTIATE_TEST_SUITE_P(Games, EveryGameAtEveryShape,
                         testing::Combine(testing::ValuesIn(kGames),
                                          testing::Values(Screen{1280, 1024}, Screen{1024, 768}, Screen{2048, 1536},
                                                          Screen{1280, 800}, Screen{1920, 1080}, Screen{2400, 1080},
                                                          Screen{2520, 1080})),
                         [](const testing::TestParamInfo<std::tuple<Game, Screen>>& info) {
                             const Screen& screen = std::get<1>(info.param);
                             return fmt::format("{}_{}x{}", std::get<0>(info.param).scene, screen.width, screen.height);
                         });

}  // namespace
