// The standard input module: pointer events for every finger and mouse button, and navigation by keys.
#pragma once

#include <map>
#include <string>

#include "engine/input/EventSystem.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/Touch.h"

namespace engine {

/// A derived module chooses which fingers count by overriding `ProcessTouches`.
class PointerInputModule : public InputModule {
public:
    static void Describe(Fields<PointerInputModule>& fields);

    void Update() override;
    bool WantsToActivate() const override;
    void Activate() override;
    void Deactivate() override;
    void Process() override;

    /// The object under the mouse.
    const Ref<Object>& GetCurrentFocusedObject() const;

    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    float inputActionsPerSecond = 10;  // navigation moves while a direction is held
    float repeatDelay = 0.5f;          // seconds before the first repeated move
    bool forceModuleActive = false;

protected:
    /// Runs in every frame that has touches.
    virtual void ProcessTouches();
    /// Sends one finger's events of this frame. A finger whose landing this module missed is ignored.
    void ProcessTouch(const Touch& touch);
    /// Ends a finger's press and drag without a click or a drop; it sends nothing more.
    void CancelTouch(const Touch& touch);

private:
    EventSystem& system() const { return object().Require<EventSystem>(); }

    void ProcessMouse();
    void Press(PointerEvent& pointer);
    void Release(PointerEvent& pointer);
    void Drag(PointerEvent& pointer);
    void CancelAll();

    /// These return whether a handler used the event.
    bool SendUpdateSelected();
    bool SendMove();
    void SendSubmitAndCancel();

    /// Whether nothing has happened to a mouse that only stands in for a finger, so that nothing needs what is under
    /// it.
    bool MouseIdle() const;

    std::map<int, PointerEvent> pointers;  // by pointer id
    mutable Ref<Object> focusedObject;
    mutable bool focusUnknown = false;  // the mouse was idle, so what is under it was not looked for
    Vec2 mousePosition{0};
    Vec2 lastMousePosition{0};
    double lastMoveTime = 0;  // real seconds
    Vec2 lastMoveVector{0};
    int consecutiveMoves = 0;
};

}  // namespace engine
