#include "core/Helpers/SceneObjectExtension.h"

#include "core/ScreenUtils/ScreenUtils.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/UiSkeleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace CoreUtils::CustomSceneObjectExtension {
namespace {

using engine::Object;

/// The object's own `T`, and then, when asked, every one on it and below it again.
template <class T, class Change>
void ChangeEach(Object& obj, bool recursively, Change change) {
    if (T* own = obj.Get<T>()) change(*own);
    if (recursively) {
        for (T* each : obj.GetAllBelow<T>()) change(*each);
    }
}

/// What draws in the world, as opposed to the graphics of an interface.
template <class Change>
void ChangeRenderers(Object& obj, bool recursively, Change change) {
    const auto inWorld = [](engine::Drawable* drawable) { return !dynamic_cast<engine::Graphic*>(drawable); };
    for (const auto& component : obj.components()) {
        auto* drawable = dynamic_cast<engine::Drawable*>(component.get());
        if (drawable && inWorld(drawable)) {
            change(*drawable);
            break;
        }
    }
    if (recursively) {
        for (engine::Drawable* each : obj.GetAllBelow<engine::Drawable>()) {
            if (inWorld(each)) change(*each);
        }
    }
}

bool HasInterfaceRect(const Object& obj) {
    return engine::Canvas::Of(obj) != nullptr;
}

}  // namespace

void SceneObjectExtension::SetColor(Object& obj, engine::Color color, bool recursively) {
    SetImageColor(obj, color, recursively);
    SetSpriteRendererColor(obj, color, recursively);
    SetSkeletalGraphicColor(obj, color, recursively);
}

void SceneObjectExtension::SetImageColor(Object& obj, engine::Color color, bool recursively) {
    ChangeEach<engine::Image>(obj, recursively, [&](engine::Image& image) { image.color = color; });
}

void SceneObjectExtension::SetSpriteRendererColor(Object& obj, engine::Color color, bool recursively) {
    ChangeEach<engine::Sprite>(obj, recursively, [&](engine::Sprite& sprite) { sprite.color = color; });
}

void SceneObjectExtension::SetSkeletalGraphicColor(Object& obj, engine::Color color, bool recursively) {
    ChangeEach<engine::UiSkeleton>(obj, recursively, [&](engine::UiSkeleton& skeleton) { skeleton.color = color; });
}

void SceneObjectExtension::SetOpacity(Object& obj, float opacity, bool recursively) {
    SetImageOpacity(obj, opacity, recursively);
    SetSpriteRendererOpacity(obj, opacity, recursively);
    SetSkeletalGraphicOpacity(obj, opacity, recursively);
    SetSkeletalAnimationOpacity(obj, opacity, recursively);
}

void SceneObjectExtension::SetImageOpacity(Object& obj, float opacity, bool recursively) {
    ChangeEach<engine::Image>(obj, recursively, [&](engine::Image& image) { image.color.a = opacity; });
}

void SceneObjectExtension::SetSpriteRendererOpacity(Object& obj, float opacity, bool recursively) {
    ChangeEach<engine::Sprite>(obj, recursively, [&](engine::Sprite& sprite) { sprite.color.a = opacity; });
}

void SceneObjectExtension::SetSkeletalGraphicOpacity(Object& obj, float opacity, bool recursively) {
    ChangeEach<engine::UiSkeleton>(obj, recursively, [&](engine::UiSkeleton& skeleton) { skeleton.color.a = opacity; });
}

void SceneObjectExtension::SetSkeletalAnimationOpacity(Object& obj, float opacity, bool recursively) {
    ChangeEach<engine::Skeleton>(obj, recursively, [&](engine::Skeleton& skeleton) { skeleton.color.a = opacity; });
}

void SceneObjectExtension::SetSortingLayer(Object& obj, const std::string& layerName, bool recursively) {
    const auto layer = engine::SortingLayerNamed(layerName);
    if (!layer) return;
    ChangeRenderers(obj, recursively, [&](engine::Drawable& drawable) { drawable.layer = *layer; });
}

bool SceneObjectExtension::IsSortingLayerValid(const std::string& layerName) {
    return engine::SortingLayerNamed(layerName).has_value();
}

void SceneObjectExtension::SetOrderInLayer(Object& obj, int zOrder, bool recursively) {
    ChangeRenderers(obj, recursively, [&](engine::Drawable& drawable) { drawable.order = zOrder; });
}

void SceneObjectExtension::SetSortingLayerAndOrderInLayer(Object& obj, const std::string& layerName, int zOrder,
                                                          bool recursively) {
    SetSortingLayer(obj, layerName, recursively);
    SetOrderInLayer(obj, zOrder, recursively);
}

void SceneObjectExtension::SetScaleX2D(Object& obj, float scale) {
    obj.scale = {scale, obj.scale.y, 0};
}

void SceneObjectExtension::SetScaleY2D(Object& obj, float scale) {
    obj.scale = {obj.scale.x, scale, 0};
}

void SceneObjectExtension::SetScale2D(Object& obj, float scaleX, float scaleY) {
    obj.scale = {scaleX, scaleY, 0};
}

void SceneObjectExtension::SetSize2D(Object& obj, float width, float height) {
    if (HasInterfaceRect(obj)) obj.anchoring.extraSize = {width, height};
}

void SceneObjectExtension::SetWidth2D(Object& obj, float width) {
    SetSize2D(obj, width, GetHeight2D(obj));
}

void SceneObjectExtension::SetHeight2D(Object& obj, float height) {
    SetSize2D(obj, GetWidth2D(obj), height);
}

engine::Vec2 SceneObjectExtension::GetSize2D(const Object& obj) {
    return HasInterfaceRect(obj) ? obj.anchoring.extraSize : engine::Vec2(0);
}

void SceneObjectExtension::SetToWorldPosition(Object& obj, engine::Vec3 position) {
    obj.SetPosition(
        {position.x - ScreenUtils::ScreenWidth(0.5f), position.y - ScreenUtils::ScreenHeight(0.5f), position.z});
}

void SceneObjectExtension::SetToWorldPosition(Object& obj, engine::Vec2 position) {
    SetToWorldPosition(obj, engine::Vec3(position, obj.position().z));
}

}  // namespace CoreUtils::CustomSceneObjectExtension
