// Relays a tap on its object to listeners wired in scene data.
#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/SceneEvent.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

class ClickCollider : public engine::Component, public engine::PointerClickHandler {
public:
    static void Describe(engine::Fields<ClickCollider>& fields);
    void OnPointerClick(engine::PointerEvent& event) override;

private:
    engine::SceneEvent<> _clickHandler;
};

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
