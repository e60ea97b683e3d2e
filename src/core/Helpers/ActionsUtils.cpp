#include "core/Helpers/ActionsUtils.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/storage/Files.h"
#include "engine/time/Clock.h"

namespace CoreUtils {

using namespace engine;

namespace {

constexpr float kArrivalDistance = 1e-5f;  // world units

struct WobbleStep {
    float degrees, seconds;
};
constexpr WobbleStep kWobble[] = {{15, 0.1f}, {-15, 0.2f}, {15, 0.2f}, {0, 0.1f}};

Vec3 Blend(Vec3 from, Vec3 to, float fraction) {
    return glm::mix(from, to, fraction);
}

Color Blend(Color from, Color to, float fraction) {
    return {std::lerp(from.r, to.r, fraction), std::lerp(from.g, to.g, fraction), std::lerp(from.b, to.b, fraction),
            std::lerp(from.a, to.a, fraction)};
}

/// Blends two angles as unit quaternions about one axis would: along the chord between the half-angles.
float Blend(float from, float to, float fraction) {
    const float half = glm::radians(std::remainder(to - from, 360.f)) / 2;
    const Vec2 between = glm::mix(Vec2(1, 0), Vec2(std::cos(half), std::sin(half)), fraction);
    return from + 2 * glm::degrees(std::atan2(between.y, between.x));
}

/// Takes a value, read by `get` and written by `set`, from where it is in the first step to `end`.
template <class Target, class Value, class Get, class Set>
Routine Drive(Ref<Target> target, Get get, Set set, Value end, float seconds, Wait (*wait)()) {
    if (!target) co_return;
    const Value start = std::invoke(get, *target);
    for (float elapsed = 0; elapsed < seconds;) {
        std::invoke(set, *target, Blend(start, end, elapsed / seconds));
        elapsed += Clock::Get().frameSeconds();
        co_await wait();
        if (!target) co_return;
    }
    std::invoke(set, *target, end);
}

template <class Target, class Holder, class Value>
Routine DriveField(Ref<Target> target, Value Holder::* field, Value end, float seconds, Wait (*wait)()) {
    const auto set = [field](Target& holder, Value value) { holder.*field = value; };
    return Drive(std::move(target), field, set, end, seconds, wait);
}

template <class Target>
Routine Recolor(Ref<Target> target, Color end, float seconds) {
    return DriveField(std::move(target), &Target::color, end, seconds, NextFrame);
}

template <class Target>
Routine Fade(Ref<Target> target, float opacity, float seconds) {
    if (target) co_await Recolor(target, target->color.WithAlpha(opacity), seconds);
}

}  // namespace

Vec2 CommonActions::WorldPointAt(Vec2 screenFractions) {
    return Camera::MainToScreen().Inverse() * (screenFractions * Screen::Get().size());
}

Vec2 CommonActions::GetScreenSizeInWorld() {
    return WorldPointAt(Vec2(1));
}

Vec3 CommonActions::GetScreenSizeInWorldPoint(float x, float y) {
    return {GetScreenSizeInWorld() * Vec2(2 * x, y), 0};
}

Vec2 CommonActions::getScreenSizeInPoints(float percentage) {
    return WorldPointAt(Vec2(percentage));
}

float CommonActions::AnimationTime(const SkeletonPlayer& animator, const std::string& animationName) {
    const Animation* animation = animator.data().FindAnimation(animationName);
    return animation ? animation->duration : 0;
}

std::vector<Ref<Object>> CommonActions::ChildrenOfObject(const Object& obj) {
    std::vector<ObjectRef> children;
    for (const auto& child : obj.children()) children.emplace_back(*child);
    return children;
}

void CommonActions::LoadScene(const std::string& nameOfScene) {
    World::Get().LoadScene(nameOfScene);
}

bool CommonActions::IsObjectInCollider(const Object& obj, const Object& colliderObject) {
    return Physics::ColliderAt(obj.position()) == colliderObject.Get<BoxCollider>();
}

std::shared_ptr<Texture> CommonActions::LoadPNG(const std::string& filePath) {
    const auto bytes = files::Read(filePath);
    if (!bytes) return nullptr;
    auto texture = Texture::Decode(*bytes);
    if (!texture) texture = Texture::Create(2, 2);
    const std::string fileName = filePath.substr(filePath.rfind('/') + 1);
    texture->name = fileName.substr(0, fileName.find('.'));
    return texture;
}

Routine CommonActions::MoveOverSeconds(ObjectRef objectToMove, Vec3 end, float seconds) {
    return Drive(std::move(objectToMove), &Object::position, &Object::SetPosition, end, seconds, EndOfFrame);
}

Routine CommonActions::MoveOverSecondsByRectTransform(ObjectRef objectToMove, Vec3 end, float seconds) {
    return Drive(std::move(objectToMove), &Object::offset, &Object::SetAnchoredPosition, end, seconds, EndOfFrame);
}

Routine CommonActions::ScaleOverSeconds(ObjectRef objectToScale, Vec3 scaleTo, float seconds) {
    return DriveField(std::move(objectToScale), &Object::scale, scaleTo, seconds, EndOfFrame);
}

Routine CommonActions::RotateOverSeconds(ObjectRef objectToRotate, float z, float seconds) {
    return DriveField(std::move(objectToRotate), &Object::angle, z, seconds, EndOfFrame);
}

Routine CommonActions::RotateOverSeconds(ObjectRef objectToRotate, Rotation rotateTo, float seconds) {
    return RotateOverSeconds(std::move(objectToRotate), rotateTo.degrees, seconds);
}

Routine CommonActions::ChangeColorOverTime(Image& image, Color end, float duration) {
    return Recolor<Image>(image, end, duration);
}

Routine CommonActions::ChangeColorOverTime(Object& sceneObject, Color end, float duration) {
    return Recolor<Sprite>(sceneObject.Get<Sprite>(), end, duration);
}

Routine CommonActions::FadeOverTime(Object& image, float opacity, float duration) {
    return Fade<Sprite>(image.Get<Sprite>(), opacity, duration);
}

Routine CommonActions::FadeOverTime(Image& image, float opacity, float duration) {
    return Fade<Image>(image, opacity, duration);
}

Routine CommonActions::FadeOverTime(Sprite& sprite, float opacity, float duration) {
    return Fade<Sprite>(sprite, opacity, duration);
}

bool CommonActions::StepTowards(Object& object, Vec3 end, float speed) {
    const Vec3 way = end - object.position();
    const float step = speed * Clock::Get().frameSeconds();
    const bool arrives = glm::length(way) <= std::max(step, 0.f);
    object.SetPosition(arrives ? end : object.position() + glm::normalize(way) * step);
    return arrives;
}

// Under a turned or scaled parent a position does not read back exactly, so arriving also ends the loop.
Routine CommonActions::MoveOverSpeed(ObjectRef objectToMove, Vec3 end, float speed) {
    bool arrived = false;
    while (!arrived && objectToMove && glm::distance(objectToMove->position(), end) >= kArrivalDistance) {
        arrived = StepTowards(*objectToMove, end, speed);
        co_await EndOfFrame();
    }
}

Routine CommonActions::ActionWrong(Ref<Component> hostComponent, ObjectRef obj) {
    if (!obj) co_await NextFrame();
    for (const WobbleStep& step : kWobble) {
        if (!hostComponent) co_return;
        hostComponent->Start(RotateOverSeconds(obj, step.degrees, step.seconds));
        co_await Seconds(step.seconds);
    }
}

}  // namespace CoreUtils
