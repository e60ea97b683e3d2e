// Lights a number key's label while it is held.
#pragma once

#include "engine/input/Handlers.h"
#include "engine/ui/Text.h"

namespace ParentalGateMathUtils {

class ButtonController : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static constexpr engine::Color kHeld{0.6f, 0.824f, 0.973f, 1};
    // A fixed white, not the colour the label had before the press, so a label laid out in another
    // colour stays white once its key has been pressed and released.
    static constexpr engine::Color kReleased{1, 1, 1, 1};

    static void Describe(engine::Fields<ButtonController>& fields);
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;

    engine::Ref<engine::Text> text;
};

}  // namespace ParentalGateMathUtils
