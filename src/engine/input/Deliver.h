// Finds the handlers of an event on an object or above it, and calls them.
#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace engine {

template <class Handler>
std::vector<Ref<Component>> RunningHandlers(const Object& object) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object.components()) {
        if (component->running() && dynamic_cast<Handler*>(component.get())) handlers.emplace_back(*component);
    }
    return handlers;
}

/// The object itself or its nearest ancestor with a running `Handler`; empty without one.
template <class Handler>
Ref<Object> NearestHandler(const Ref<Object>& start) {
    Object* object = start.get();
    while (object && RunningHandlers<Handler>(*object).empty()) object = object->parent();
    return object;
}

/// Calls every running handler on `target`, which may be empty. Each call is an error boundary.
template <class Handler, class... Args>
void Deliver(const Ref<Object>& target, void (Handler::*call)(Args&...), std::type_identity_t<Args&>... args) {
    if (!target) return;
    for (const Ref<Component>& component : RunningHandlers<Handler>(*target)) {
        if (!component || !component->running()) continue;
        Guarded(component, [&] { (dynamic_cast<Handler&>(*component).*call)(args...); });
    }
}

/// Delivers to the nearest handler at or above `start`, and returns its object.
template <class Handler, class Event>
Ref<Object> DeliverUpwards(const Ref<Object>& start, void (Handler::*call)(Event&), Event& event) {
    const Ref<Object> target = NearestHandler<Handler>(start);
    Deliver(target, call, event);
    return target;
}

}  // namespace engine
