// Playing a sorting game through the screen: things to drag, and the places that take things of one kind.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "drive/Driver.h"
#include "engine/scene/World.h"
#include "gameplay/GameSystems/DragSystem/DraggableElement.h"

namespace sorting {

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

}  // namespace sorting
