// Flat moves, turns and scales of a scene object as tweens, and a move's length from the distance it covers.
#pragma once

#include "engine/time/Tweens.h"

namespace CoreUtils::CustomTweenExtension {

/// Each but `DoKill` returns the tween it starts, to chain or await.
class TweenExtension {
public:
    using Object = engine::Object;

    /// Stops the object's tweens where they are.
    static void DoKill(Object& obj) { engine::tween::Kill(obj); }
    /// The depth goes to 0.
    static engine::Tween DoMove2D(Object& obj, engine::Vec2 position, bool isLocalPosition, float duration,
                                  engine::Ease ease = engine::Ease::OutQuad, float startDelay = 0);
    /// The short way round.
    static engine::Tween DoRotate2D(Object& obj, float rotation, bool isLocalRotation, float duration,
                                    engine::Ease ease = engine::Ease::OutQuad, float startDelay = 0);
    /// The same scale on all three axes.
    static engine::Tween DoScale2D(Object& obj, float scale, float duration, engine::Ease ease = engine::Ease::OutQuad,
                                   float startDelay = 0);
    /// Takes on the other object's horizontal scale, turn and place together; returns the move.
    static engine::Tween DoTransform2D(Object& obj, const Object& transform, float duration, bool isLocalMove,
                                       bool isLocalRotation, engine::Ease ease = engine::Ease::OutQuad,
                                       float startDelay = 0);
};

class AnimationDuration {
public:
    static constexpr float kShortest = 0.3f, kLongest = 1.8f;  // seconds

    /// Long enough to cross 80 % of the view's shorter side in a second, within 0.3 to 1.8 s. Depth is ignored.
    static float GetDefault(engine::Vec3 pos1, engine::Vec3 pos2);
    static float GetDefault(const engine::Object& item1, const engine::Object& item2) {
        return GetDefault(item1.position(), item2.position());
    }
};

}  // namespace CoreUtils::CustomTweenExtension
