/*
 * Keeps the event systems that are switched on in a shared list, in the order they were enabled,
 * and runs the first one when the engine calls for its frame. That system updates its running
 * modules, settles which is active, and lets that one alone process input. Modules move the
 * selection through Select.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/input/Deliver.h"
#include "engine/input/Handlers.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Global<std::vector<Ref<EventSystem>>> runningSystems;

}  // namespace

ENGINE_COMPONENT(EventSystem, "EventSystem");

void EventSystem::Describe(Fields<EventSystem>& fields) {
    fields.Add("firstSelected", &EventSystem::firstSelected);
    fields.Add("sendNavigationEvents", &EventSystem::sendNavigationEvents);
    fields.Add("dragThreshold", &EventSystem::dragThreshold);
}

EventSystem* EventSystem::Current() {
    return runningSystems->empty() ? nullptr : runningSystems->front().get();
}

void EventSystem::RunFrame() {
    if (EventSystem* system = Current()) Guarded(system, [&] { system->RunModules(); });
}

void EventSystem::Select(const Ref<Object>& object) {
    if (object == selection) return;
    InputEvent event;
    // The selection is replaced before the events go out, so a deselect handler that reads it
    // already sees the new object.
    Deliver(std::exchange(selection, object), &DeselectHandler::OnDeselect, event);
    Deliver(object, &SelectHandler::OnSelect, event);
}

void EventSystem::OnEnable() {
    runningSystems->emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase_if(*runningSystems, [this](const Ref<EventSystem>& system) { return !system || system.get() == this; });
    if (!isProcessing) SwitchTo(nullptr);
}

void EventSystem::RunModules() {
    std::vector<InputModule*> modules;
    for (const auto& component : RunningHandlers<InputModule>(object())) {
        modules.push_back(static_cast<InputModule*>(component.get()));
    }
    for (InputModule* module : modules) module->Update();

    // Component order decides between eager modules, even against the active one. If none is
    // eager, the active module stays for as long as it runs.
    const auto eager = std::ranges::find_if(modules, &InputModule::WantsToActivate);
    if (eager != modules.end()) {
        SwitchTo(*eager);
    } else if (!activeModule || !activeModule->running()) {
        SwitchTo(modules.empty() ? nullptr : modules.front());
    }
    if (!activeModule) return;

    // A handler may switch this system off; its module then finishes the event in hand first.
    isProcessing = true;
    Guarded(activeModule, [this] { activeModule->Process(); });
    isProcessing = false;
    if (!running()) SwitchTo(nullptr);
}

void EventSystem::SwitchTo(const Ref<InputModule>& module) {
    if (module == activeModule) return;
    // The new module is stored before the old one is deactivated, so code called from Deactivate
    // finds the switch already made.
    if (const auto previous = std::exchange(activeModule, module)) previous->Deactivate();
    if (module) module->Activate();
}

}  // namespace engine
