// Turns the back key into one app-wide event. The first instance outlives its scene; later ones remove themselves.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Orvel::core_utils::BackButton {

class EscapeButtonClickHandler : public engine::Component {
public:
    /// The shortest time between two raises, in seconds. A press that comes sooner is dropped.
    static constexpr float FrameDelta = 0.6f;

    /// Raised only while an event system is running.
    static engine::Event<>& OnBackButtonClicked();
    static void Subscribe(engine::Owner owner, std::function<void()> callback);
    static void Unsubscribe(const engine::Owner& owner);

private:
    void OnCreate() override;
    void OnFrame(float seconds) override;
};

}  // namespace Orvel::core_utils::BackButton
