// The interfaces that a component inherits to receive the event system's events while it is enabled.
#pragma once

#include "engine/input/PointerEvent.h"

namespace engine {

/// Sent to every object from the one hit upwards that the pointer was not in before.
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};

struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

/// Sent to the nearest handler at or above the object hit.
struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

/// Sent to the object that took the press, wherever the pointer is, and also when the press is cancelled.
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

/// A press and its release on the same handler.
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

/// Sent to the drag target at the press.
struct PotentialDragHandler {
    virtual ~PotentialDragHandler() = default;
    virtual void OnPotentialDrag(PointerEvent& event) = 0;
};

/// Begin and end reach only objects that also have a `DragHandler`.
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};

/// A drag that begins on another object than the pressed one ends the press, without a click.
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEvent& event) = 0;
};

struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& event) = 0;
};

struct DropHandler {
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerEvent& event) = 0;
};

struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEvent& event) = 0;
};

struct SelectHandler {
    virtual ~SelectHandler() = default;
    virtual void OnSelect(InputEvent& event) = 0;
};

struct DeselectHandler {
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect(InputEvent& event) = 0;
};

/// Sent to the selected object every frame.
struct UpdateSelectedHandler {
    virtual ~UpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(InputEvent& event) = 0;
};

struct MoveHandler {
    virtual ~MoveHandler() = default;
    virtual void OnMove(MoveEvent& event) = 0;
};

struct SubmitHandler {
    virtual ~SubmitHandler() = default;
    virtual void OnSubmit(InputEvent& event) = 0;
};

struct CancelHandler {
    virtual ~CancelHandler() = default;
    virtual void OnCancel(InputEvent& event) = 0;
};

}  // namespace engine
