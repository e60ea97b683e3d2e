// Shrinks a button a little while it is pressed.
#pragma once

#include "engine/ui/Button.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

class DownUpScaler : public engine::Component,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::PointerExitHandler {
public:
    static void Describe(engine::Fields<DownUpScaler>& fields);

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent&) override { Release(); }
    // A pointer that slides off the button also ends the press.
    void OnPointerExit(engine::PointerEvent&) override { Release(); }

private:
    void OnCreate() override;
    // Does not ask whether the button is interactable, so one that was disabled while pressed
    // still returns to its size.
    void Release();

    float _time = 0.1f;
    // A factor on the original scale, not a scale of its own.
    float _scale = 0.95f;
    // When false, the button rests at scale 1 whatever the scene gave it.
    bool _useOriginalScale = true;
    engine::Ref<engine::Button> _button;
    engine::Vec3 _originScale{1};
};

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
