// Playing a game assembled in its scene through the screen: things to drag, and the places that take them.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "drive/Driver.h"
#include "engine/scene/World.h"
#include "gameplay/GameSystems/DragSystem/DraggableElement.h"
#include "gameplay/GameSystems/DragSystem/DropArea.h"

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

/// The first pack has come in and its arrival sounds are over.
inline void WaitForTheFirstPack(drive::Driver& app) {
    app.Wait(1.5);
    app.TakeSounds();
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

}  // namespace drag_play
