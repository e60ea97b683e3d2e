/*
 * Builds the tweens that move, turn, scale and resize an object, and kills or completes those of a
 * target. Most factories hand Tween a starter, directly or through Value and Field; it reads the
 * object's present state and returns a function that shows a given share of the way, 0 being the
 * start and 1 the end. World and local variants share a helper and differ in the accessors passed
 * to it. The closures refer to the object without owning it, so they may run only while it exists.
 */
#include "engine/time/Tweens.h"

#include <algorithm>

namespace engine::tween {
namespace {

constexpr int kStepsPerCurve = 10;  // straight pieces between two points of a curved path

/// A position of an object, in one of its two spaces.
struct Space {
    // Both pointers must belong to the same space, since the helpers read through one and write
    // the result back through the other.
    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);
};
constexpr Space kWorld{&Object::position, &Object::SetPosition};
constexpr Space kLocal{&Object::localPosition, &Object::SetLocalPosition};

Tween MoveIn(Space space, Object& object, Vec3 to, float seconds) {
    // The closures copy `space`, which is gone once this function returns, but refer to the object
    // itself.
    return Value(
        &object, [=, &object] { return (object.*space.get)(); }, [=, &object](Vec3 at) { (object.*space.set)(at); }, to,
        seconds);
}

Tween MoveAlong(Space space, int axis, Object& object, float to, float seconds) {
    const auto set = [=, &object](float value) {
        // The whole position is read afresh at each step and one coordinate replaced, so a MoveX
        // and a MoveY can run on the same object together.
        Vec3 at = (object.*space.get)();
        at[axis] = value;
        (object.*space.set)(at);
    };
    return Value(&object, [=, &object] { return (object.*space.get)()[axis]; }, set, to, seconds);
}

Tween JumpIn(Space space, Object& object, Vec3 to, float height, int jumps, float seconds) {
    return Tween(&object, seconds, [=, &object](bool relative) {
        const Vec3 from = (object.*space.get)();
        // A relative jump takes `to` as a distance from where the object stands when the starter
        // runs.
        const Vec3 end = relative ? from + to : to;
        return [=, &object](float share) {
            // `arc` runs from 0 to 1 within each jump. With 2 jumps, a share of 0.25 gives 0.5,
            // the top, where 4 * 0.5 * 0.5 adds exactly one `height`. At share 1 it wraps to 0, so
            // the object lands on `end`. The clamp keeps an overshooting ease from starting
            // another arc, and fewer than one jump counts as one.
            const float arc = std::fmod(std::clamp(share, 0.f, 1.f) * static_cast<float>(std::max(jumps, 1)), 1.f);
            (object.*space.set)(from * (1 - share) + end * share + Vec3(0, 4 * height * arc * (1 - arc), 0));
        };
    });
}

template <class Get, class Set>
Tween TurnWith(Object& object, Get get, Set set, float degrees, float seconds, TurnMode mode) {
    return Tween(&object, seconds, [=](bool relative) {
        // A relative tween adds its degrees whatever the mode says.
        const bool adds = relative || mode == TurnMode::Add;
        const float start = get();
        // For the short way from 350 to 10, the remainder of 340 by 360 is -20, so the turn runs
        // from -10 up to 10 and not back through 180.
        const float end = adds ? start + degrees : degrees;
        // The short way starts from the equal angle nearest the end, so that the end is met exactly.
        const float from = !adds && mode == TurnMode::Shortest ? end + std::remainder(start - end, 360.f) : start;
        return [=](float share) { set(std::lerp(from, end, share)); };
    });
}

/// Hands `add` the share of the way covered since its last call.
Tween Blend(Object& object, float seconds, std::function<void(float)> add) {
    return Tween(&object, seconds, [add = std::move(add)](bool) {
        // `shown` begins at 0 on each start, so the parts handed out in a full run add up to 1:
        // shares of 0.25, 0.75 and 1 give 0.25, 0.5 and 0.25. When an ease swings back the part is
        // negative and takes some of the change away again.
        return [add, shown = 0.f](float share) mutable { add(share - std::exchange(shown, share)); };
    });
}

/// A Catmull-Rom spline through `points`, as short straight pieces.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
    // `points` must hold at least one point, because the last one is read unconditionally; Path
    // ensures this by putting the object's position first.
    std::vector<Vec3> line;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 from = points[i];
        const Vec3 to = points[i + 1];
        // The direction at a point is half the way between its two neighbours. At either end of
        // the path the end point stands in for the neighbour it lacks.
        const Vec3 leaving = (to - points[i == 0 ? 0 : i - 1]) / 2.f;
        const Vec3 arriving = (points[std::min(i + 2, points.size() - 1)] - from) / 2.f;
        // The steps stop short of `to`, which the next stretch adds as its own first point, so no
        // point appears twice. Three points give 2 * 10 + 1 = 21.
        for (int step = 0; step < kStepsPerCurve; ++step) {
            const float t = static_cast<float>(step) / kStepsPerCurve;
            // The bend is zero at t = 0 and t = 1, which makes the curve pass through the given
            // points themselves.
            const Vec3 bend = t * (1 - t) * ((1 - t) * leaving - t * arriving);
            line.push_back(from + (to - from) * (t * t * (3 - 2 * t)) + bend);
        }
    }
    line.push_back(points.back());
    return line;
}

Vec3 PointAlong(const std::vector<Vec3>& line, float distance) {
    for (size_t i = 1; i < line.size(); ++i) {
        const float piece = glm::distance(line[i - 1], line[i]);
        // With pieces 3 and 4 long, a distance of 5 leaves 2 for the second piece and lands
        // halfway along it. A negative distance, from an ease that dips below 0, continues the
        // first piece backwards; the check on `piece` then keeps repeated points from dividing by
        // zero.
        if (distance < piece && piece > 0) return line[i - 1] + (line[i] - line[i - 1]) * (distance / piece);
        distance -= piece;
    }
    // Distances beyond the end stay on the last point.
    return line.back();
}

}  // namespace

void Kill(const Referent& target) {
    // Components tidy up while the engine shuts down, too.
    if (!Tweener::Exists()) return;
    for (const Tween& tween : Tweener::Get().Of(target)) tween.Kill();
}

void Complete(const Referent& target) {
    if (!Tweener::Exists()) return;
    for (const Tween& tween : Tweener::Get().Of(target)) tween.Complete();
}

Tween Timer(Owner target, float seconds) {
    return Tween(std::move(target), seconds, {});
}

Tween Move(Object& object, Vec3 to, float seconds) {
    return MoveIn(kWorld, object, to, seconds);
}

Tween MoveX(Object& object, float to, float seconds) {
    return MoveAlong(kWorld, 0, object, to, seconds);
}

Tween MoveY(Object& object, float to, float seconds) {
    return MoveAlong(kWorld, 1, object, to, seconds);
}

Tween MoveLocal(Object& object, Vec3 to, float seconds) {
    return MoveIn(kLocal, object, to, seconds);
}

Tween MoveLocalX(Object& object, float to, float seconds) {
    return MoveAlong(kLocal, 0, object, to, seconds);
}

Tween MoveLocalY(Object& object, float to, float seconds) {
    return MoveAlong(kLocal, 1, object, to, seconds);
}

Tween MoveAnchored(Object& object, Vec2 to, float seconds) {
    return Value(
        &object, [&object] { return object.anchoredPosition(); },
        [&object](Vec2 at) { object.SetAnchoredPosition(at); }, to, seconds);
}

Tween MoveAnchoredX(Object& object, float to, float seconds) {
    // Writes x alone, so it can run beside MoveAnchoredY.
    return Field(&object, object.offset.x, to, seconds);
}

Tween MoveAnchoredY(Object& object, float to, float seconds) {
    return Field(&object, object.offset.y, to, seconds);
}

Tween BlendMove(Object& object, Vec3 by, float seconds) {
    // Adds to the position found at this step and not to a remembered start, which is what lets
    // other movement survive.
    return Blend(object, seconds, [by, &object](float share) { object.SetPosition(object.position() + by * share); });
}

Tween Jump(Object& object, Vec3 to, float height, int jumps, float seconds) {
    return JumpIn(kWorld, object, to, height, jumps, seconds);
}

Tween JumpLocal(Object& object, Vec3 to, float height, int jumps, float seconds) {
    return JumpIn(kLocal, object, to, height, jumps, seconds);
}

Tween Path(Object& object, std::vector<Vec3> points, PathKind kind, float seconds) {
    return Tween(&object, seconds, [points = std::move(points), kind, &object](bool relative) {
        std::vector<Vec3> line{object.position()};
        // Relative points are all measured from the start, not from one another: from x = 5,
        // points at 1 and 2 become 6 and 7.
        for (const Vec3& point : points) line.push_back(relative ? line.front() + point : point);
        if (kind == PathKind::Curved) line = Smoothed(line);
        // The share is turned into a distance along the measured line, so unevenly spaced points
        // do not change the speed.
        float length = 0;
        for (size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
        return [line = std::move(line), length, &object](float share) {
            // The end is set directly, since rounding in the summed length could leave the object
            // slightly short of it.
            object.SetPosition(share >= 1 ? line.back() : PointAlong(line, share * length));
        };
    });
}

Tween Turn(Object& object, float degrees, float seconds, TurnMode mode) {
    return TurnWith(
        object, [&object] { return object.worldAngle(); }, [&object](float angle) { object.SetWorldAngle(angle); },
        degrees, seconds, mode);
}

Tween TurnLocal(Object& object, float degrees, float seconds, TurnMode mode) {
    return TurnWith(
        object, [&object] { return object.angle; }, [&object](float angle) { object.angle = angle; }, degrees, seconds,
        mode);
}

Tween BlendTurn(Object& object, float byDegrees, float seconds) {
    return Blend(object, seconds, [byDegrees, &object](float share) { object.Turn(byDegrees * share); });
}

Tween Scale(Object& object, Vec3 to, float seconds) {
    return Field(&object, object.scale, to, seconds);
}

Tween Scale(Object& object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}

Tween ScaleX(Object& object, float to, float seconds) {
    return Field(&object, object.scale.x, to, seconds);
}

Tween ScaleY(Object& object, float to, float seconds) {
    return Field(&object, object.scale.y, to, seconds);
}

Tween Resize(Object& object, Vec2 size, float seconds) {
    return Value(
        &object, [&object] { return object.size(); }, [&object](Vec2 value) { object.SetSize(value); }, size, seconds);
}

}  // namespace engine::tween
