#include "core/Helpers/TweenExtension.h"

#include <algorithm>

#include "core/ScreenUtils/ScreenUtils.h"

namespace CoreUtils::CustomTweenExtension {

engine::Tween TweenExtension::DoMove2D(Object& obj, engine::Vec2 position, bool isLocalPosition, float duration,
                                       engine::Ease ease, float startDelay) {
    const engine::Vec3 to(position, 0);
    const engine::Tween move =
        isLocalPosition ? engine::tween::MoveLocal(obj, to, duration) : engine::tween::Move(obj, to, duration);
    return move.Eased(ease).Delayed(startDelay);
}

engine::Tween TweenExtension::DoRotate2D(Object& obj, float rotation, bool isLocalRotation, float duration,
                                         engine::Ease ease, float startDelay) {
    const engine::Tween turn = isLocalRotation ? engine::tween::TurnLocal(obj, rotation, duration)
                                               : engine::tween::Turn(obj, rotation, duration);
    return turn.Eased(ease).Delayed(startDelay);
}

engine::Tween TweenExtension::DoScale2D(Object& obj, float scale, float duration, engine::Ease ease, float startDelay) {
    return engine::tween::Scale(obj, scale, duration).Eased(ease).Delayed(startDelay);
}

engine::Tween TweenExtension::DoTransform2D(Object& obj, const Object& transform, float duration, bool isLocalMove,
                                            bool isLocalRotation, engine::Ease ease, float startDelay) {
    DoScale2D(obj, transform.scale.x, duration, ease, startDelay);
    DoRotate2D(obj, isLocalRotation ? transform.angle : transform.worldAngle(), isLocalRotation, duration, ease,
               startDelay);
    const engine::Vec3 place = isLocalMove ? transform.localPosition() : transform.position();
    return DoMove2D(obj, engine::Vec2(place), isLocalMove, duration, ease, startDelay);
}

float AnimationDuration::GetDefault(engine::Vec3 pos1, engine::Vec3 pos2) {
    const float distance = glm::distance(engine::Vec2(pos1), engine::Vec2(pos2));
    return std::clamp(distance / ScreenUtils::ConstantValue(0.8f), kShortest, kLongest);
}

}  // namespace CoreUtils::CustomTweenExtension
