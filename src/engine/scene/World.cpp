/*
 * Holds the root objects, passes lifecycle calls to components in order of creation, and swaps
 * scenes. Requested loads and unloads wait as closures until `RunSceneChanges`, while `OpenScene`
 * acts at once. Destruction goes through the doomed lists: `RunDestruction` first ends everything
 * on them, then frees it and drops the dead references from `created`. The lifecycle passes walk
 * `created` by index and skip null references, since a call may add components.
 */
#include "engine/scene/World.h"

#include "engine/base/Assets.h"
#include "engine/scene/Blueprint.h"

namespace engine {
namespace {

std::string SceneFile(const std::string& name) {
    return "scenes/" + name + ".yaml";
}

}  // namespace

bool World::HasScene(const std::string& name) {
    return !Assets::Get().Find(SceneFile(name)).empty();
}

CompletionSource<bool> World::LoadScene(std::string name, LoadMode mode) {
    // The file is read when the change runs, and before `OpenScene` is entered, so a file that
    // fails to load leaves the world untouched.
    return Enqueue([this, name = std::move(name), mode] { OpenScene(name, Data::Load(SceneFile(name)), mode); });
}

CompletionSource<bool> World::UnloadScene(std::string name) {
    return Enqueue([this, name = std::move(name)] {
        // Checked when the change runs, against the scene that earlier changes in the queue left
        // active. An empty name would match the roots that a single load deliberately keeps.
        if (name.empty() || name == currentScene)
            throw DataError("only an additive scene can be unloaded, not '" + name + "'");
        DestroyRoots([&](const Object& root) { return root.scene == name; });
        Assets::Get().ReleaseUnused();
    });
}

// When `change` throws, `Guarded` cuts the block short and only `Complete(false)` is reached.
// After a success both calls run, so the first one has to be the one that counts.
CompletionSource<bool> World::Enqueue(std::function<void()> change) {
    CompletionSource<bool> outcome;
    changes.emplace_back([outcome, change = std::move(change)] {
        Guarded({}, [&] {
            change();
            outcome.Complete(true);
        });
        outcome.Complete(false);
    });
    return outcome;
}

void World::OpenScene(const std::string& name, const Data& objects, LoadMode mode) {
    // Building comes first because it may throw; nothing of the current scene has been destroyed
    // by then.
    auto built = Blueprint(objects).Build();
    if (mode == LoadMode::Single) {
        // Additive scenes go too, as their roots carry a name; only roots with an empty scene name
        // survive. `SceneLeft` handlers still see the old name in `activeScene()`.
        DestroyRoots([](const Object& root) { return !root.scene.empty(); });
        SceneLeft.Raise();
        currentScene = name;
    }
    // Every object is in place and marked active before the first is created, so each can find the others.
    std::vector<Component*> components;
    for (auto& root : built) {
        root->scene = name;
        root->Visit([&](Object& object) {
            // Reads the parent's flag, so parents have to be visited before their children: an
            // object that is active itself under an inactive parent ends up inactive.
            object.isActive = object.isActiveSelf && (!object.above || object.above->isActive);
            for (const auto& part : object.parts) components.push_back(part.get());
        });
        rootObjects.push_back(std::move(root));
    }
    for (Component* component : components) component->Refresh();
    if (mode == LoadMode::Single) ActiveSceneChanged.Raise(name);
    Assets::Get().ReleaseUnused();
    Log((mode == LoadMode::Single ? "Opened the scene " : "Added the scene ") + name);
}

// The object takes the active scene's name even under a parent from another scene. Unloading looks
// at roots alone, so a child goes when its root does.
Object& World::Adopt(std::unique_ptr<Object> object, Object* parent) {
    Object& adopted = *object;
    adopted.above = parent;
    adopted.scene = currentScene;
    adopted.Siblings().push_back(std::move(object));
    adopted.RefreshActivity();
    return adopted;
}

Object* World::Find(std::string_view nameOrPath) const {
    Object* found = nullptr;
    const bool isPath = nameOrPath.starts_with('/');
    for (const auto& root : rootObjects) {
        root->Visit([&](Object& object) {
            // A name and a path both end with the object's own name, so this cheap test spares
            // most objects the building of a path: for "/A/B" only objects whose name ends the
            // text, such as "B", get that far.
            if (found || !nameOrPath.ends_with(object.name)) return;
            if (isPath ? object.Path() == nameOrPath : object.active() && object.name == nameOrPath) found = &object;
        });
    }
    return found;
}

// The first component that lists the action receives it and the search ends there. The result is
// true even if the action throws, since `Guarded` deals with that.
bool World::Send(std::string_view objectName, std::string_view action, const std::string& argument) {
    const Object* object = Find(objectName);
    if (!object) return false;
    for (const auto& component : object->components()) {
        const ComponentType* type = ComponentType::Of(*component);
        if (!type) continue;
        for (const auto& entry : type->fields().actions) {
            if (entry.name != action) continue;
            // The cast to `void*` gives the address of the complete object, wherever its
            // `Component` base lies within it.
            Guarded(component.get(), [&] { entry.call(dynamic_cast<void*>(component.get()), argument); });
            return true;
        }
    }
    return false;
}

void World::RunFirstRuns() {
    // Indexed, because a first run may create more components; those run in the same pass.
    for (size_t index = 0; index < created.size(); ++index) {
        Component* component = created[index].get();
        if (!component || component->isStarted || !component->isRunning) continue;
        // Set before the call, so that an `OnStart` that throws is not run again on the next pass.
        // A component that is not running yet is left for a later pass.
        component->isStarted = true;
        Guarded(component, [&] { component->OnStart(); });
    }
}

// Components added during a pass may move the storage of `created`, hence the index; they are
// skipped until `RunFirstRuns` has started them.
template <class Call>
void World::ForEachStarted(Call call) {
    for (size_t index = 0; index < created.size(); ++index) {
        Component* component = created[index].get();
        if (component && component->isStarted && component->isRunning) Guarded(component, [&] { call(*component); });
    }
}

void World::RunPhysicsStep() {
    ForEachStarted([](Component& component) { component.OnPhysicsStep(); });
}

void World::RunFrame(float seconds) {
    ForEachStarted([=](Component& component) { component.OnFrame(seconds); });
}

void World::RunLateFrame(float seconds) {
    ForEachStarted([=](Component& component) { component.OnLateFrame(seconds); });
}

void World::NotifyPause(bool paused) {
    ForEachStarted([=](Component& component) { component.OnPause(paused); });
}

void World::RunDestruction() {
    // All that is doomed hears of it before any of it is freed; hearing of it may doom or add more.
    for (bool told = true; told;) {
        std::vector<Ref<Component>> untold = doomedComponents;
        for (const Ref<Object>& object : doomedObjects) {
            if (!object) continue;
            for (Component* component : object->GetAllBelow<Component>(true)) untold.emplace_back(component);
        }
        // Relies on `End` setting `isEnded`: the loop stops at the first round that finds nobody
        // left to tell.
        std::erase_if(untold, [](const Ref<Component>& component) { return !component || component->isEnded; });
        for (const Ref<Component>& component : untold) component->End();
        told = !untold.empty();
    }
    if (doomedObjects.empty() && doomedComponents.empty()) return;
    // The list is emptied before anything is freed, so whatever is doomed by a destructor lands in
    // a new list for the next run.
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
        if (!component) continue;
        auto& parts = component->holder->parts;
        const auto place = std::ranges::find(parts, component.get(), &std::unique_ptr<Component>::get);
        // Held until the end of the turn, so that the destructor runs once `parts` is whole again.
        const auto freedLast = std::move(*place);
        parts.erase(place);
    }
    for (const Ref<Object>& object : std::exchange(doomedObjects, {})) {
        // The reference is null if the object already went with a doomed ancestor.
        if (object) object->Detach();
    }
    std::erase_if(created, [](const Ref<Component>& component) { return !component; });
}

void World::DestroyRoots(const std::function<bool(const Object&)>& doom) {
    // `Destroy` must only doom the root here, as removing it would upset this loop;
    // `RunDestruction` does the removal afterwards.
    for (const auto& root : rootObjects) {
        if (doom(*root)) root->Destroy();
    }
    RunDestruction();
}

void World::RunSceneChanges() {
    // Changes queued while these run go into the emptied list and wait for the next call.
    for (const auto& change : std::exchange(changes, {})) change();
}

void World::Quit() {
    ForEachStarted([](Component& component) { component.OnQuit(); });
    DestroyRoots([](const Object&) { return true; });
}

}  // namespace engine
