// The kinds of tween: `tween::Move(object, to, 0.5f).Eased(Ease::OutBack).Then(this, [this] { Land(); });`
#pragma once

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace engine {

enum class TurnMode {
    Shortest,  ///< never more than half a turn
    Full,      ///< the whole difference, so 0 to -360 is a clockwise turn
    Add,       ///< by the angle given
};

enum class PathKind { Straight, Curved };

namespace tween {

/// These act on the tweens of `target` itself: an object's do not include its components'.
void Kill(const Referent& target);
void Complete(const Referent& target);

/// Any number, vector or colour. `get` and `set` are only called while `target` exists.
template <class T, class Get, class Set>
Tween Value(Owner target, Get get, Set set, T to, float seconds) {
    return Tween(std::move(target), seconds, [=](bool relative) -> Tween::Show {
        const T from = get();
        if constexpr (std::is_same_v<T, Color>) {
            return [=](float share) {
                const auto mix = [=](float a, float b) { return std::lerp(a, relative ? a + b : b, share); };
                set(Color{mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)});
            };
        } else {
            static_assert(!std::is_integral_v<T>, "write the end value as a float");
            const T end = relative ? from + to : to;
            return [=](float share) { set(share == 1 ? end : from + (end - from) * share); };
        }
    });
}

/// A variable that lives as long as `target`, such as one of its fields.
template <class T>
Tween Field(Owner target, T& field, std::type_identity_t<T> to, float seconds) {
    return Value(std::move(target), [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

/// Changes nothing; for its callbacks.
Tween Timer(Owner target, float seconds);

Tween Move(Object& object, Vec3 to, float seconds);
Tween MoveX(Object& object, float to, float seconds);
Tween MoveY(Object& object, float to, float seconds);
Tween MoveLocal(Object& object, Vec3 to, float seconds);
Tween MoveLocalX(Object& object, float to, float seconds);
Tween MoveLocalY(Object& object, float to, float seconds);
Tween MoveAnchored(Object& object, Vec2 to, float seconds);
Tween MoveAnchoredX(Object& object, float to, float seconds);
Tween MoveAnchoredY(Object& object, float to, float seconds);
/// In the world, adding to whatever else moves the object meanwhile.
Tween BlendMove(Object& object, Vec3 by, float seconds);

/// `jumps` arcs, each `height` above the straight line.
Tween Jump(Object& object, Vec3 to, float height, int jumps, float seconds);
Tween JumpLocal(Object& object, Vec3 to, float height, int jumps, float seconds);
/// From where the object is through world `points`, at a speed that only the ease changes.
Tween Path(Object& object, std::vector<Vec3> points, PathKind kind, float seconds);

Tween Turn(Object& object, float degrees, float seconds, TurnMode mode = TurnMode::Shortest);
Tween TurnLocal(Object& object, float degrees, float seconds, TurnMode mode = TurnMode::Shortest);
/// Adds to whatever else turns the object meanwhile.
Tween BlendTurn(Object& object, float byDegrees, float seconds);

Tween Scale(Object& object, Vec3 to, float seconds);
Tween Scale(Object& object, float to, float seconds);
Tween ScaleX(Object& object, float to, float seconds);
Tween ScaleY(Object& object, float to, float seconds);
Tween Resize(Object& object, Vec2 size, float seconds);

/// Any component with a `color`.
template <class T>
Tween Tint(T& target, Color to, float seconds) {
    return Field(&target, target.color, to, seconds);
}

/// Any component with a `color` or an `alpha`.
template <class T>
Tween Fade(T& target, float alpha, float seconds) {
    if constexpr (requires { target.alpha; }) {
        return Field(&target, target.alpha, alpha, seconds);
    } else {
        return Field(&target, target.color.a, alpha, seconds);
    }
}

}  // namespace tween
}  // namespace engine
