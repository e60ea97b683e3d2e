// Turns the back key into one app-wide event. The first instance outlives its scene; later ones remove themselves.
#pragma once

#include <cstring>
#include <string>
#include <typeinfo>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Orvel::core_utils::BackButton {

class EscapeButtonClickHandler : public engine::Component {
public:
    /// The shortest time between two raises, in seconds. A press that comes sooner is dropped.
    static constexpr float FrameDelta = 0.6f;

    /// Raised only while an event system is running.
    static engine::Event<>& OnBackButtonClicked();
    /// Adds a callback that only the end of its owner removes, as adding it to the event does.
    static void Subscribe(engine::Owner owner, std::function<void()> callback);
    /// Adds `operation` of `target`; the subscription ends with `target` at the latest.
    template <class T, class C>
    static void Subscribe(T* target, void (C::*operation)()) {
        C* self = target;
        Add(engine::Owner(target), KeyOf(operation), [self, operation] { (self->*operation)(); });
    }
    /// Removes the most recent subscription of that same operation of that same target; without one, nothing.
    template <class T, class C>
    static void Unsubscribe(T* target, void (C::*operation)()) {
        Remove(engine::Owner(target), KeyOf(operation));
    }

private:
    template <class C>
    static std::string KeyOf(void (C::*operation)()) {
        std::string key(sizeof(operation), '\0');
        std::memcpy(key.data(), &operation, sizeof(operation));
        return key + typeid(C).name();
    }
    static void Add(engine::Owner target, std::string operation, std::function<void()> callback);
    static void Remove(const engine::Owner& target, const std::string& operation);

    void OnCreate() override;
    void OnFrame(float seconds) override;
};

}  // namespace Orvel::core_utils::BackButton
