// An event held in a settings asset, which joins objects that know nothing of each other.
#pragma once

#include "core/AppUtils/SerializedEvents.h"
#include "engine/scene/SettingsAsset.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Events {

class GameEventListener;

class GameEvent : public engine::SettingsAsset<GameEvent> {
public:
    virtual ~GameEvent() = default;

    virtual void AddListener(GameEventListener& listener);
    virtual void RemoveListener(GameEventListener& listener);
    /// Calls the last registered first, skipping any that an earlier response has unregistered.
    void Invoke();

private:
    std::vector<engine::Ref<GameEventListener>> _eventListeners;
};

/// Listens while it is enabled.
class GameEventListener : public engine::Component {
public:
    static void Describe(engine::Fields<GameEventListener>& fields);

    void OnEventInvoked() { _response.Raise(); }

private:
    void OnEnable() override { _event->AddListener(*this); }
    void OnDisable() override { _event->RemoveListener(*this); }
    void Check() const override;

    std::shared_ptr<GameEvent> _event;
    CustomSerializedEvent _response;
};

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Events
