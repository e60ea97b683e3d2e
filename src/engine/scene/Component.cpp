/*
 * Keeps the table of component types and drives the lifecycle of components. `SetEnabled` and
 * `End` set a flag and leave the rest to `Refresh`, which compares the wanted state with the
 * present one and makes the callbacks for the difference.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

std::map<std::type_index, ComponentType>& Registry() {
    // Made on first use, because components register from static initialisers in other source
    // files, whose order is not fixed.
    static std::map<std::type_index, ComponentType> types;
    return types;
}

}  // namespace

bool ComponentType::Register(std::type_index id, ComponentType type) {
    return Registry().emplace(id, std::move(type)).second;
}

const ComponentType& ComponentType::Named(const std::string& name, const Data& where) {
    for (const auto& [id, type] : Registry()) {
        if (type.name == name) return type;
    }
    std::vector<std::string> names;
    for (const auto& [id, type] : Registry()) names.push_back(type.name);
    std::ranges::sort(names);
    where.FailUnknown("component", name, names);
}

const ComponentType* ComponentType::Of(const Component& component) {
    return Of(typeid(component));
}

const ComponentType* ComponentType::Of(std::type_index id) {
    const auto found = Registry().find(id);
    return found == Registry().end() ? nullptr : &found->second;
}

std::string Component::TypeName() const {
    const ComponentType* type = ComponentType::Of(*this);
    return type ? type->name : typeid(*this).name();
}

std::string Component::Label() const {
    return (holder ? holder->Path() : "") + "#" + TypeName();
}

void Component::SetEnabled(bool value) {
    isEnabled = value;
    // Before creation only the flag is kept; `Refresh` could otherwise create the component early.
    if (isCreated) Refresh();
}

void Component::Destroy() {
    World::Get().doomedComponents.emplace_back(this);
}

RoutineHandle Component::Start(Routine routine) {
    if (isEnded || !holder->active()) return {};
    return Scheduler::Get().Start(this, std::move(routine));
}

RoutineHandle Component::Launch(Routine task) {
    return Scheduler::Get().Start(this, std::move(task), false);
}

void Component::StopRoutines() {
    Scheduler::Get().StopAll(*this);
}

void Component::Refresh() {
    if (!isCreated && !isEnded && holder->active()) {
        // Set before the callback, so that a `SetEnabled` inside `OnCreate` does not create it
        // again.
        isCreated = true;
        World::Get().created.emplace_back(this);
        Guarded(this, [this] { OnCreate(); });
    }
    if (!holder->active()) StopRoutines();
    // Worked out after `OnCreate`, which may have changed these flags.
    const bool shouldRun = isCreated && !isEnded && isEnabled && holder->active();
    if (shouldRun == isRunning) return;
    // Also set first: a component that disables itself in `OnEnable` then gets its `OnDisable` at
    // once.
    isRunning = shouldRun;
    Guarded(this, [this] { isRunning ? OnEnable() : OnDisable(); });
}

void Component::End() {
    // With this flag set, `Refresh` makes a running component's `OnDisable` call before
    // `OnDestroy`; one never created gets neither.
    if (std::exchange(isEnded, true)) return;
    Refresh();
    if (isCreated) Guarded(this, [this] { OnDestroy(); });
}

}  // namespace engine
