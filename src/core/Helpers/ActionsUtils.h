// Small screen, hierarchy and file helpers, and routines that change one object over time without a tween.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace engine {
class SkeletonPlayer;
}

namespace CoreUtils {

/// What `ActionsUtils` and `CommonDragAndDropSystem::Actions` share. The caller starts a routine on a component of
/// its own; it ends quietly when its target is gone. Durations are seconds of game time.
class CommonActions {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    /// About the z axis, the only one that objects turn on.
    struct Rotation {
        float degrees = 0;
    };

    /// The world point of the screen's top right corner: half the view, for a camera at the origin.
    static engine::Vec2 GetScreenSizeInWorld();
    /// Fractions of that corner; only the x is doubled.
    static engine::Vec3 GetScreenSizeInWorldPoint(float x, float y);
    /// The world point at that fraction of the screen's width and height.
    static engine::Vec2 getScreenSizeInPoints(float percentage);
    /// 0 for an unknown animation.
    static float AnimationTime(const engine::SkeletonPlayer& animator, const std::string& animationName);
    static std::vector<ObjectRef> ChildrenOfObject(const engine::Object& obj);
    static std::vector<ObjectRef> GetChildrenOfObject(const engine::Object& obj) { return ChildrenOfObject(obj); }
    /// Without a transition.
    static void LoadScene(const std::string& nameOfScene);
    static engine::Vec2 ConvertV3ToV2(engine::Vec3 position) { return position; }
    /// Whether the frontmost collider at `obj` is that of `colliderObject`; two absent colliders count as equal.
    static bool IsObjectInCollider(const engine::Object& obj, const engine::Object& colliderObject);
    /// Null for a missing file, and a blank texture for one that is no PNG or JPEG.
    static std::shared_ptr<engine::Texture> LoadPNG(const std::string& filePath);

    static engine::Routine MoveOverSeconds(ObjectRef objectToMove, engine::Vec3 end, float seconds);
    static engine::Routine MoveOverSecondsByRectTransform(ObjectRef objectToMove, engine::Vec3 end, float seconds);
    static engine::Routine ScaleOverSeconds(ObjectRef objectToScale, engine::Vec3 scaleTo, float seconds);
    /// Both turn the shorter way round.
    static engine::Routine RotateOverSeconds(ObjectRef objectToRotate, float z, float seconds);
    static engine::Routine RotateOverSeconds(ObjectRef objectToRotate, Rotation rotateTo, float seconds);
    static engine::Routine ChangeColorOverTime(engine::Image& image, engine::Color end, float duration);
    /// Colours the object's sprite.
    static engine::Routine ChangeColorOverTime(engine::Object& sceneObject, engine::Color end, float duration);
    /// Fades the object's sprite.
    static engine::Routine FadeOverTime(engine::Object& image, float opacity, float duration);
    static engine::Routine FadeOverTime(engine::Image& image, float opacity, float duration);
    static engine::Routine FadeOverTime(engine::Sprite& sprite, float opacity, float duration);
    /// `speed` is in world units a second.
    static engine::Routine MoveOverSpeed(ObjectRef objectToMove, engine::Vec3 end, float speed);
    /// The wobble of a wrong answer, about 0.6 s long.
    static engine::Routine ActionWrong(engine::Ref<engine::Component> hostComponent, ObjectRef obj);

protected:
    static engine::Vec2 WorldPointAt(engine::Vec2 screenFractions);
    /// One frame's move towards `end`; true when that reaches it.
    static bool StepTowards(engine::Object& object, engine::Vec3 end, float speed);
};

class ActionsUtils : public CommonActions {
public:
    /// `x` and `y` are fractions of the screen.
    static engine::Vec2 GetScreenPosInWorldPoint(float x, float y) { return WorldPointAt({x, y}); }
};

}  // namespace CoreUtils
