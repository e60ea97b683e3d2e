// An object that travels a chain of cubic curves over and over, turned along its way.
#pragma once

#include "engine/scene/Object.h"
#include "engine/time/Ease.h"

namespace BezierMoving {

/// One cubic curve: start point, start tangent, end tangent, end point. Their local positions are used, so they
/// share a parent with what travels along them.
class BezierPath : public engine::Component {
public:
    static void Describe(engine::Fields<BezierPath>& fields);

    const std::vector<engine::Ref<engine::Object>>& Points() const { return points; }
    /// The point at `t`, in the points' parent's space; `t` beyond 1 goes on past the end point.
    engine::Vec2 PointAt(float t) const;

private:
    void Check() const override;

    std::vector<engine::Ref<engine::Object>> points;
};

/// Each time it is switched on it starts from the first path. After the last path it begins again while it is still
/// on; switched off, it finishes the round it is in and stops.
class MovableObject : public engine::Component {
public:
    static void Describe(engine::Fields<MovableObject>& fields);

private:
    void OnEnable() override;
    engine::Routine Travel();

    std::vector<engine::Ref<BezierPath>> _bezierPaths;
    float _pauseBetweenPaths = 0;  // seconds
    engine::Curve _speedCurve;     // of the physics step's length, in seconds
    engine::Ref<engine::Object> _object;
    float _speed = 0;      // share of a path per physics step, times the curve
    float _zRotation = 0;  // degrees between the direction of travel and the object's up
    engine::RoutineHandle travel;
};

}  // namespace BezierMoving
