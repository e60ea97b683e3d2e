/*
 * Recolours the key's label on pointer events, pale blue on press and white on release; `text` is
 * a required field, so the handlers use it untested.
 */
#include "parents/ParentalGateMath/ButtonController.h"

namespace ParentalGateMathUtils {

ENGINE_COMPONENT(ButtonController, "ButtonController");

void ButtonController::Describe(engine::Fields<ButtonController>& fields) {
    fields.Add("text", &ButtonController::text).Required();
}

void ButtonController::OnPointerDown(engine::PointerEvent&) {
    text->color = kHeld;
}

void ButtonController::OnPointerUp(engine::PointerEvent&) {
    text->color = kReleased;
}

}  // namespace ParentalGateMathUtils
