/*
 * Moves a content object behind a viewport by changing its anchored position. Measure brings both
 * rectangles into the viewport's space, Offset tells how far a move would leave the content past
 * an edge, and MoveContent applies a position to the axes that scroll. The pointer handlers move
 * the content directly; OnLateFrame then springs, coasts or clamps it, derives the flick speed
 * during a drag and raises the change events. OnDrag works from the start positions that
 * OnBeginDrag takes.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// How far a content pulled `overStretch` past an edge shows: ever less the further it is pulled.
float RubberDelta(float overStretch, float viewSize) {
    // A pull of 100 in a view of 100 shows as about 35, since 1 - 1 / 1.55 is 0.355. However long
    // the pull, the result stays below viewSize, and it keeps the sign of the pull.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.f : 1.f);
}

/// A critically damped spring towards `target` that reaches most of the way in `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds) {
    // Keeps the division below finite when the elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * seconds;
    // Approximates exp(-x). It stays between 0 and 1 for x from 0 up, so a long frame cannot make
    // the spring swing out.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * seconds;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = (result - target) / seconds;
    }
    return result;
}

constexpr float kSlowest = 1;            // UI units a second; slower stops
constexpr float kSettled = 0.05f;        // UI units
constexpr float kUnseen = 0.001f;        // UI units
constexpr float kVelocityFollow = 10;    // how quickly the flick speed follows the finger, per second
constexpr float kWheelSpringFactor = 3;  // the wheel's spring back is softer

}  // namespace

ENGINE_COMPONENT(ScrollView, "ScrollView");

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::content);
    fields.Add("viewport", &ScrollView::viewport);
    fields.Add("horizontal", &ScrollView::horizontal);
    fields.Add("vertical", &ScrollView::vertical);
    fields.Add("movement", &ScrollView::movement);
    fields.Add("elasticity", &ScrollView::elasticity);
    fields.Add("inertia", &ScrollView::inertia);
    fields.Add("decelerationRate", &ScrollView::decelerationRate);
    fields.Add("scrollSensitivity", &ScrollView::scrollSensitivity);
    fields.Add("onValueChanged", &ScrollView::onValueChanged);
    fields.Action("StopMovement", &ScrollView::StopMovement);
    fields.Action("SetHorizontalNormalizedPosition", &ScrollView::SetHorizontalNormalizedPosition);
    fields.Action("SetVerticalNormalizedPosition", &ScrollView::SetVerticalNormalizedPosition);
}

Rect ScrollView::ViewRect() const {
    return View().rect();
}

Rect ScrollView::ContentRect() const {
    if (!content) return {};
    // Goes through world space, so the content need not be a direct child of the viewport.
    const Affine toView = View().ToWorld().Inverse() * content->ToWorld();
    return toView.Bounds(content->rect());
}

ScrollView::Bounds ScrollView::Measure() const {
    Bounds bounds{ViewRect(), ContentRect()};
    if (!content) return bounds;
    const Vec2 pivot = content->anchoring.pivot;
    for (int axis = 0; axis < 2; ++axis) {
        // With a view from 0 to 100 and a content from 0 to 60, the excess is 40. Pivot 0 makes
        // the content 0 to 100, so Offset finds no edge out of place and the content stays where
        // it is.
        const float excess = bounds.view.size()[axis] - bounds.content.size()[axis];
        if (excess <= 0) continue;
        // A content that fits is spread to the view's size about the side its pivot names.
        bounds.content.min[axis] -= excess * pivot[axis];
        bounds.content.max[axis] += excess * (1 - pivot[axis]);
    }
    return bounds;
}

// Relies on Measure having grown the content to at least the view, so that only one of its two
// edges can lie inside the view. With a view from 0 to 100 and a content from -200 to 100, a delta
// of 250 puts the left edge at 50 and gives -50; a delta of -50 puts the right edge at 50 and
// gives 50.
Vec2 ScrollView::Offset(const Bounds& bounds, Vec2 delta) const {
    Vec2 offset(0);
    if (movement == Movement::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) continue;
        const float min = bounds.content.min[axis] + delta[axis];
        const float max = bounds.content.max[axis] + delta[axis];
        // Rounding in the mapping between spaces is no distance from the edge.
        if (min > bounds.view.min[axis] + kUnseen) {
            offset[axis] = bounds.view.min[axis] - min;
        } else if (max < bounds.view.max[axis] - kUnseen) {
            offset[axis] = bounds.view.max[axis] - max;
        }
    }
    return offset;
}

float ScrollView::NormalizedPosition(int axis) const {
    const Bounds bounds = Measure();
    const float hidden = bounds.content.size()[axis] - bounds.view.size()[axis];
    // With nothing hidden there is nothing to divide by, so only the two end values are possible.
    if (hidden <= 0) return bounds.view.min[axis] > bounds.content.min[axis] ? 1.f : 0.f;
    // A view from 0 to 100 over a content from -50 to 250 hides 200, which gives 50 / 200 = 0.25.
    return (bounds.view.min[axis] - bounds.content.min[axis]) / hidden;
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
    SetNormalizedPosition(0, value.x);
    SetNormalizedPosition(1, value.y);
}

// The inverse of NormalizedPosition: 0.25 with 200 hidden wants the content's lower edge 50 before
// the view's. Unlike MoveContent, it also moves an axis that is not set to scroll.
void ScrollView::SetNormalizedPosition(int axis, float value) {
    if (!content) return;
    const Bounds bounds = Measure();
    const float hidden = bounds.content.size()[axis] - bounds.view.size()[axis];
    const float wantedMin = bounds.view.min[axis] - value * hidden;
    Vec2 position = content->anchoredPosition();
    position[axis] += wantedMin - bounds.content.min[axis];
    content->SetAnchoredPosition(position);
    speed[axis] = 0;
}

// Uses content unchecked, so callers must first make sure that there is one.
void ScrollView::MoveContent(Vec2 position) {
    const Vec2 now = content->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    content->SetAnchoredPosition(position);
}

void ScrollView::OnPotentialDrag(PointerEvent& event) {
    // Catches a coasting content at the press, before it is known whether a drag follows.
    if (event.button == MouseButton::Left) speed = Vec2(0);
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (event.button != MouseButton::Left || !content) return;
    // From where the finger landed, so that the content stays under it rather than lagging by the drag threshold.
    pointerStart = Canvas::ScreenToLocal(View(), event.pressPosition);
    contentStart = content->anchoredPosition();
    isDragging = true;
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!isDragging || event.button != MouseButton::Left || !content) return;
    // Worked out from the start of the drag rather than from the last position, so that
    // corrections at an edge do not add up and the content meets the finger again on the way back.
    Vec2 position = contentStart + Canvas::ScreenToLocal(View(), event.position) - pointerStart;
    const Bounds bounds = Measure();
    const Vec2 offset = Offset(bounds, position - content->anchoredPosition());
    // A content that was past an edge is now exactly on it. Elastic then gives part of the pull
    // back: 50 too far in a view of 100 has offset -50, RubberDelta makes that about -21.6, and
    // the content shows 21.6 past the edge.
    position += offset;
    if (movement == Movement::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], bounds.view.size()[axis]);
        }
    }
    MoveContent(position);
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    if (event.button == MouseButton::Left) isDragging = false;
}

void ScrollView::OnScroll(PointerEvent& event) {
    if (!content) return;
    // A turn away from the user shows what lies above, so the content goes down.
    Vec2 delta(event.scroll.x, -event.scroll.y);
    // Where one axis scrolls, the stronger turn of the two drives it, so an ordinary wheel also
    // moves a horizontal list.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vec2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // An elastic content may pass the edge here; OnLateFrame brings it back, with a softer spring
    // in the frame of the turn.
    if (movement == Movement::Clamped) position += Offset(Measure(), position - content->anchoredPosition());
    MoveContent(position);
    isScrolling = true;
}

void ScrollView::OnLateFrame(float) {
    if (!content) return;
    const float seconds = Clock::Get().realFrameSeconds();
    // The spring and the flick speed both divide by this time.
    if (seconds <= 0) return;
    const Bounds bounds = Measure();
    const Vec2 offset = Offset(bounds, Vec2(0));
    if (!isDragging && (offset != Vec2(0) || speed != Vec2(0))) {
        const Vec2 now = content->anchoredPosition();
        Vec2 position = now;
        for (int axis = 0; axis < 2; ++axis) {
            if (movement == Movement::Elastic && offset[axis] != 0) {
                const float smoothTime = elasticity * (isScrolling ? kWheelSpringFactor : 1);
                const float edge = now[axis] + offset[axis];
                position[axis] = SmoothDamp(now[axis], edge, speed[axis], smoothTime, seconds);
                if (std::abs(speed[axis]) < kSlowest) speed[axis] = 0;
                // The spring only nears the edge; it settles on it once it is closer than can be seen.
                if (std::abs(edge - position[axis]) < kSettled) {
                    position[axis] = edge;
                    speed[axis] = 0;
                }
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: at 0.135, half a
                // second leaves about 0.37 of the speed, however many frames it took.
                speed[axis] *= std::pow(decelerationRate, seconds);
                if (std::abs(speed[axis]) < kSlowest) speed[axis] = 0;
                position[axis] += speed[axis] * seconds;
            } else {
                speed[axis] = 0;
            }
        }
        // The bounds were measured before the move, so the move is passed as the delta.
        if (movement == Movement::Clamped) position += Offset(bounds, position - now);
        MoveContent(position);
    }
    if (isDragging && inertia) {
        // lastPosition still holds the place at the end of the previous frame, so this has to come
        // before it is updated below.
        const Vec2 followed = (content->anchoredPosition() - lastPosition) / seconds;
        // At 60 frames a second each frame takes over a sixth of the new speed, which evens out
        // jerks. The limit of 1 keeps frames longer than 0.1 seconds from overshooting.
        speed = glm::mix(speed, followed, std::min(1.f, seconds * kVelocityFollow));
    }
    const Bounds after = Measure();
    if (lastBounds != after || lastPosition != content->anchoredPosition()) {
        // The first measurement only sets the baseline and raises nothing. Both values are stored
        // before the events, so a move made by a listener counts as a change in the next frame.
        const bool first = !lastBounds;
        lastBounds = after;
        lastPosition = content->anchoredPosition();
        if (!first) {
            onValueChanged.Raise(normalizedPosition());
            ValueChanged.Raise(normalizedPosition());
        }
    }
    isScrolling = false;
}

// Ends a drag under way, so that the content neither follows it nor coasts on when enabled again.
void ScrollView::OnDisable() {
    isDragging = false;
    speed = Vec2(0);
}

}  // namespace engine
