/*
 * Keeps the listeners of an event and calls them. Listeners register when enabled and unregister
 * when disabled.
 */
#include "core/AppUtils/GameEvent.h"

#include <algorithm>

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Events {

using Listener = engine::Ref<GameEventListener>;

void GameEvent::AddListener(GameEventListener& listener) {
    if (std::ranges::count(_eventListeners, Listener(listener)) == 0) _eventListeners.emplace_back(listener);
}

void GameEvent::RemoveListener(GameEventListener& listener) {
    std::erase(_eventListeners, Listener(listener));
}

void GameEvent::Invoke() {
    // Walks a reversed copy, because a response may add or remove listeners. One added meanwhile
    // waits for the next Invoke.
    for (const Listener& listener : std::vector(_eventListeners.rbegin(), _eventListeners.rend())) {
        // Skips a listener that has been destroyed or unregistered since the copy was made.
        if (listener && std::ranges::count(_eventListeners, listener) > 0) listener->OnEventInvoked();
    }
}

void GameEventListener::Describe(engine::Fields<GameEventListener>& fields) {
    fields.Add("_event", &GameEventListener::_event).Required();
    fields.Add("_response", &GameEventListener::_response);
    fields.Action("OnEventInvoked", &GameEventListener::OnEventInvoked);
}

void GameEventListener::Check() const {
    // OnEnable and OnDisable use _event without testing it.
    if (!_event) throw std::runtime_error("a GameEventListener needs an _event");
}

ENGINE_COMPONENT(GameEventListener, "GameEventListener");

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Events
