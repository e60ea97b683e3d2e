// Turns a tap on its object's graphics, or on those below it, into a click.
#pragma once

#include "engine/base/Event.h"
#include "engine/input/Handlers.h"
#include "engine/scene/SceneEvent.h"

namespace engine {

class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerExitHandler,
               public PointerClickHandler {
public:
    static void Describe(Fields<Button>& fields);

    /// Its own switch is on, and so is that of every canvas group above.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    /// What the graphic on the same object is multiplied with.
    Color Tint() const;

    bool interactable = true;
    Color pressedTint{0.85f, 0.85f, 0.85f, 1};
    Color disabledTint;
    SceneEvent<> onClick;  // raised first
    Event<> Clicked;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent&) override { isHeld = false; }
    void OnPointerExit(PointerEvent&) override { isHeld = false; }
    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnDisable() override { isHeld = false; }

private:
    bool isHeld = false;
};

}  // namespace engine
