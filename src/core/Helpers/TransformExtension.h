// Children, colliders, finger dragging and two small touch reactions of a scene object.
#pragma once

#include <functional>

#include "engine/scene/Object.h"

namespace CoreUtils::CustomTransformExtension {

class TransformExtension {
public:
    using Object = engine::Object;

    static std::vector<Object*> GetAllChildren(const Object& tr);
    /// Switches the object's box collider, if it has one.
    static void SetColliderEnabled(Object& item, bool enabled);
    static void SetItemsColliderEnabled(const std::vector<Object*>& list, bool enabled);

    /// The main camera's world point under a screen pixel (from the bottom left).
    static engine::Vec3 ConvertScreenToWorld(engine::Vec2 screenPosition);
    /// Taken when a finger grabs an object and added back on every move, it keeps the object in its place under
    /// the finger.
    static engine::Vec2 GetTouchDeltaPosition(const Object& touchedTransform, engine::Vec2 touchedPosition);
    static void MoveToPosition(Object& touchedTransform, engine::Vec2 touchedPosition, engine::Vec2 deltaPosition);

    /// A wobble that turns by -rotation, +2 rotation and -rotation degrees, adding to any other turn, then calls back.
    /// It ends early, without the callback, when the object is gone.
    static engine::Task<> DoShake(engine::Ref<Object> transform, std::function<void(Object&)> actionOnComplete,
                                  int rotation, float duration);
    /// Turns the object to `rotation` while it swells by `addScale`; it ends as the swelling shrinks back.
    static engine::Task<> DoReflection(engine::Ref<Object> touchTransform, float originalScale, float addScale,
                                       float rotation, float duration);
};

}  // namespace CoreUtils::CustomTransformExtension
