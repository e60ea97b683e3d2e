// A component that writes down the pointer events it receives, and a raycaster that needs no camera.
#pragma once

#include <string>
#include <vector>

#include "engine/input/Handlers.h"

/// "PointerProbe" in scene data; "DragProbe" also takes drags.
class PointerProbe : public engine::Component,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::PointerClickHandler,
                     public engine::ScrollHandler {
public:
    /// What all probes received since the last call, such as "A down, A up".
    static std::string Take();

    void OnPointerDown(engine::PointerEvent&) override { Note("down"); }
    void OnPointerUp(engine::PointerEvent&) override { Note("up"); }
    void OnPointerClick(engine::PointerEvent&) override { Note("click"); }
    void OnScroll(engine::PointerEvent&) override { Note("scroll"); }

protected:
    void Note(const std::string& event) const;
};
