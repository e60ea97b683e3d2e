/*
 * Drives an object along cubic Bezier curves. Switching the component on starts the `Travel`
 * routine, which raises a curve parameter once per physics step and asks the current `BezierPath`
 * for the matching point. The object is turned towards that point before it is moved there.
 * Whatever stops the travel has to go through the `travel` handle.
 */
#include "core/Components/MovableObject.h"

#include <cmath>
#include <numbers>

#include "engine/time/Clock.h"

namespace BezierMoving {

ENGINE_COMPONENT(BezierPath, "BezierPath");
ENGINE_COMPONENT(MovableObject, "MovableObject");

void BezierPath::Describe(engine::Fields<BezierPath>& fields) {
    fields.Add("Points", &BezierPath::points).Required();
}

// `PointAt` reads indexes 0 to 3, so any other count is refused here.
void BezierPath::Check() const {
    if (points.size() != 4) throw std::runtime_error("a path needs four points: start, two tangents and end");
}

// Bernstein form of the cubic: at t = 0.5 the four weights are 0.125, 0.375, 0.375 and 0.125,
// which add up to 1.
engine::Vec2 BezierPath::PointAt(float t) const {
    const auto at = [&](size_t index) { return engine::Vec2(points.at(index)->localPosition()); };
    const float u = 1 - t;
    return u * u * u * at(0) + 3 * u * u * t * at(1) + 3 * u * t * t * at(2) + t * t * t * at(3);
}

void MovableObject::Describe(engine::Fields<MovableObject>& fields) {
    fields.Add("_bezierPaths", &MovableObject::_bezierPaths);
    fields.Add("_pauseBetweenPaths", &MovableObject::_pauseBetweenPaths);
    fields.Add("_speedCurve", &MovableObject::_speedCurve);
    fields.Add("_object", &MovableObject::_object).Required();
    fields.Add("_speed", &MovableObject::_speed);
    fields.Add("_zRotation", &MovableObject::_zRotation);
}

void MovableObject::OnEnable() {
    // One travel at a time: a quick off and on would otherwise leave two of them pulling at the object.
    travel.Stop();
    travel = Start(Travel());
}

engine::Routine MovableObject::Travel() {
    do {
        for (const engine::Ref<BezierPath>& path : _bezierPaths) {
            for (float t = 0; t < 1;) {
                // `t` grows before the point is read, so the last step may pass 1: steps of 0.3
                // give 0.3, 0.6, 0.9 and 1.2.
                t += _speed * _speedCurve(engine::Clock::kPhysicsSeconds);
                // Tested on each step, since either object may have gone during the wait; the
                // whole travel then ends.
                if (!path || !_object) co_return;
                const engine::Vec2 next = path->PointAt(t);
                engine::Object& mover = *_object;
                const engine::Vec2 heading = next - engine::Vec2(mover.localPosition());
                // Faces along its way, turned by `_zRotation`; standing still it keeps its angle.
                if (heading != engine::Vec2(0)) {
                    // `atan2` measures from the x axis, while the object faces along its up: a
                    // heading of (0, 1) gives 90 - 90 = 0.
                    mover.angle = std::atan2(heading.y, heading.x) * 180 / std::numbers::pi_v<float> - 90 + _zRotation;
                }
                mover.SetLocalPosition(engine::Vec3(next, 0));
                co_await engine::PhysicsStep();
            }
            co_await engine::Seconds(_pauseBetweenPaths);
        }
    } while (running() && !_bezierPaths.empty());
}

}  // namespace BezierMoving
