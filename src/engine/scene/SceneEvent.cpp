/*
 * Turns one listener entry of scene data into a Wire. Read finds the target object, takes either
 * the built-in "SetActive" or the single component that lists the action, and reads any `value` at
 * once, so a bad one is refused while loading. SceneEvent::Raise later runs the stored call.
 */
#include "engine/scene/SceneEvent.h"

namespace engine {

Wire Wire::Read(const Data& data, const Resolver& resolver, bool eventHasArgument) {
    const std::vector<std::string> keys = {"target", "action", "value"};
    for (const Data& entry : data.AsMap()) {
        if (std::ranges::count(keys, entry.key) == 0) entry.FailUnknown("field", entry.key, keys);
    }
    const Data* target = data.Find("target");
    const Data* action = data.Find("action");
    const Data* value = data.Find("value");
    if (!target || !action) data.Fail("a listener needs a 'target' and an 'action'");

    const auto argument = [&](const std::function<std::any(const Data&)>& read) -> std::any {
        if (value && !read) value->Fail("'" + action->text + "' takes no value");
        // Without a `value` the wire passes on the event's argument. The std::any_cast in the
        // action accepts only the exact type, so the two types have to be the same.
        if (!value && read && !eventHasArgument) data.Fail("'" + action->text + "' needs a 'value'");
        return value ? read(*value) : std::any();
    };

    Object& object = resolver.FindObject(*target);
    // Tested first, so it hides a component action of the same name, and a '#' part in the target
    // has no effect.
    if (action->AsText() == "SetActive") {
        return {
            object,
            [](Referent& self, const std::any& on) { static_cast<Object&>(self).SetActive(std::any_cast<bool>(on)); },
            argument([](const Data& on) { return on.AsBool(); })};
    }
    const size_t hash = target->text.find('#');
    std::vector<std::string> choices = {"SetActive"};
    std::vector<Component*> fitting;
    const FieldList::ActionEntry* chosen = nullptr;
    for (const auto& component : object.components()) {
        if (hash != std::string::npos && !component->AnswersTo(target->text.substr(hash + 1))) continue;
        for (const auto& entry : ComponentType::Of(*component)->fields().actions) {
            choices.push_back(entry.name);
            // A component that lists the name twice counts once, with its first entry.
            if (entry.name != action->text || (!fitting.empty() && fitting.back() == component.get())) continue;
            fitting.push_back(component.get());
            if (!chosen) chosen = &entry;
        }
    }
    if (fitting.size() > 1) FailAmbiguous(*target, fitting);
    if (chosen) {
        // The call keeps a pointer into the type's action list, which therefore has to outlive the
        // wire unchanged.
        return {*fitting.front(),
                [chosen](Referent& self, const std::any& passed) { chosen->call(dynamic_cast<void*>(&self), passed); },
                argument(chosen->readArgument)};
    }
    action->FailUnknown("action", action->text, choices);
}

}  // namespace engine
