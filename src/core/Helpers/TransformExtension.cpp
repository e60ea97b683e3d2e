#include "core/Helpers/TransformExtension.h"

#include <array>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/time/Tweens.h"

namespace CoreUtils::CustomTransformExtension {

std::vector<engine::Object*> TransformExtension::GetAllChildren(const Object& tr) {
    std::vector<Object*> children;
    for (const auto& child : tr.children()) children.push_back(child.get());
    return children;
}

void TransformExtension::SetColliderEnabled(Object& item, bool enabled) {
    if (auto* collider = item.Get<engine::BoxCollider>()) collider->SetEnabled(enabled);
}

void TransformExtension::SetItemsColliderEnabled(const std::vector<Object*>& list, bool enabled) {
    for (Object* item : list) {
        if (item) SetColliderEnabled(*item, enabled);
    }
}

engine::Vec3 TransformExtension::ConvertScreenToWorld(engine::Vec2 screenPosition) {
    return {engine::Camera::MainToScreen().Inverse() * screenPosition, 0};
}

engine::Vec2 TransformExtension::GetTouchDeltaPosition(const Object& touchedTransform, engine::Vec2 touchedPosition) {
    return engine::Vec2(touchedTransform.position() - ConvertScreenToWorld(touchedPosition));
}

void TransformExtension::MoveToPosition(Object& touchedTransform, engine::Vec2 touchedPosition,
                                        engine::Vec2 deltaPosition) {
    touchedTransform.SetPosition(ConvertScreenToWorld(touchedPosition) + engine::Vec3(deltaPosition, 0));
}

engine::Task<> TransformExtension::DoShake(engine::Ref<Object> transform, std::function<void(Object&)> actionOnComplete,
                                           int rotation, float duration) {
    const auto degrees = static_cast<float>(rotation);
    const std::array<std::pair<float, float>, 3> turns{
        {{-degrees, duration}, {2 * degrees, 2 * duration}, {-degrees, duration}}};
    for (const auto& [by, seconds] : turns) {
        if (!transform) co_return;
        co_await engine::tween::BlendTurn(*transform, by, seconds).Eased(engine::Ease::Linear);
    }
    if (transform && actionOnComplete) actionOnComplete(*transform);
}

engine::Task<> TransformExtension::DoReflection(engine::Ref<Object> touchTransform, float originalScale, float addScale,
                                                float rotation, float duration) {
    if (!touchTransform) co_return;
    engine::tween::Kill(*touchTransform);
    engine::tween::Turn(*touchTransform, rotation, duration);
    co_await engine::tween::Scale(*touchTransform, originalScale + addScale, duration);
    if (touchTransform) engine::tween::Scale(*touchTransform, originalScale, duration);
}

}  // namespace CoreUtils::CustomTransformExtension
