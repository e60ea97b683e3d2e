/*
 * Collects the pointer events that reach the probes in one text that they all share, so the order
 * of events across objects is kept. The handlers pass their word to Note, which appends it with
 * the object's name, and Take hands the text over and leaves it empty for the next round.
 */
#include "support/PointerProbe.h"

#include <utility>

#include "engine/base/Service.h"

namespace {

engine::Global<std::string> notes;

class DragProbe : public PointerProbe,
                  public engine::BeginDragHandler,
                  public engine::DragHandler,
                  public engine::EndDragHandler {
    void OnBeginDrag(engine::PointerEvent&) override { Note("begin"); }
    void OnDrag(engine::PointerEvent&) override { Note("drag"); }
    void OnEndDrag(engine::PointerEvent&) override { Note("end"); }
};

/// Hits the rectangles of the objects below it, taking world units for pixels.
class FlatRaycaster : public engine::Raycaster {
    void Raycast(engine::Vec2 point, std::vector<engine::Hit>& hits) override {
        object().Visit([&](engine::Object& below) {
            // The test uses the upright box around the transformed rectangle, so a rotated object
            // is also hit in that box's corners.
            if (below.ToWorld().Bounds(below.rect()).Contains(point)) hits.push_back({.object = below});
        });
    }
};

}  // namespace

ENGINE_COMPONENT(PointerProbe, "PointerProbe");
ENGINE_COMPONENT(DragProbe, "DragProbe");
ENGINE_COMPONENT(FlatRaycaster, "FlatRaycaster");

std::string PointerProbe::Take() {
    return std::exchange(*notes, {});
}

void PointerProbe::Note(const std::string& event) const {
    *notes += (notes->empty() ? "" : ", ") + object().name + " " + event;
}
