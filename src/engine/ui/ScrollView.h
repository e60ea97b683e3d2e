// A rectangle through which a larger content is seen, moved by dragging, flicking and the mouse wheel.
#pragma once

#include "engine/base/Event.h"
#include "engine/input/Handlers.h"
#include "engine/scene/SceneEvent.h"

namespace engine {

/// The content is normally a child of the viewport, which clips it with a `Mask`. A content smaller than the
/// viewport stays put at the side its pivot names. The scroll view's own object needs a graphic, so that a drag
/// between the items is taken too; a drag that begins on a button inside the content moves the content instead of
/// clicking.
class ScrollView : public Component,
                   public PotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class Movement {
        Unrestricted,  ///< goes anywhere
        Elastic,       ///< may be pulled past an edge, and springs back
        Clamped,       ///< stops at the edges
    };

    static void Describe(Fields<ScrollView>& fields);

    /// The content's rectangle in the viewport's space.
    Rect ContentRect() const;
    /// The viewport's own rectangle.
    Rect ViewRect() const;

    /// 0 with the content's left or bottom edge at the viewport's, 1 with its right or top edge there. A content that
    /// fits reads as 0, or as 1 when it is past the left or bottom edge.
    Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    /// Moves the content there at once and stops its motion along that axis.
    void SetNormalizedPosition(Vec2 value);
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }

    /// UI units a second.
    Vec2 velocity() const { return speed; }
    void SetVelocity(Vec2 value) { speed = value; }
    void StopMovement() { speed = Vec2(0); }
    bool dragging() const { return isDragging; }

    Ref<Object> content;
    Ref<Object> viewport;  // empty: the scroll view's own object
    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;  // seconds in which a pulled content springs most of the way back
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of its speed that a flicked content keeps after a second
    float scrollSensitivity = 50;     // UI units a notch of the mouse wheel
    /// The normalized position, whenever the content, its size or the viewport's changed.
    SceneEvent<Vec2> onValueChanged;
    Event<Vec2> ValueChanged;

    void OnPotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

private:
    struct Bounds {
        Rect view;
        Rect content;  // grown to the view where it is smaller
        bool operator==(const Bounds&) const = default;
    };

    void OnLateFrame(float) override;
    void OnDisable() override;

    Object& View() const { return viewport ? *viewport : object(); }
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Bounds Measure() const;
    /// What would bring the content, moved by `delta`, back within the edges.
    Vec2 Offset(const Bounds& bounds, Vec2 delta) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
    void MoveContent(Vec2 position);

    Vec2 speed{0};
    bool isDragging = false;
    bool isScrolling = false;  // the wheel turned in this frame
    Vec2 pointerStart{0};
    Vec2 contentStart{0};
    std::optional<Bounds> lastBounds;
    Vec2 lastPosition{0};
};

}  // namespace engine
