// Colour, opacity, sorting, scale, turn, size and place of a scene object and its pictures, in single calls.
#pragma once

#include "engine/render/Sprite.h"

namespace CoreUtils::CustomSceneObjectExtension {

/// `recursively` also changes every such component on the object's active descendants. A missing component is
/// skipped; the getters then give 0. Sizes are those of an object of an interface: elsewhere they read as 0.
class SceneObjectExtension {
public:
    using Object = engine::Object;

    /// Images, sprites and skeletons in an interface; a skeleton in the world keeps its colour.
    static void SetColor(Object& obj, engine::Color color, bool recursively = false);
    static void SetImageColor(Object& obj, engine::Color color, bool recursively = false);
    static void SetSpriteRendererColor(Object& obj, engine::Color color, bool recursively = false);
    static void SetSkeletalGraphicColor(Object& obj, engine::Color color, bool recursively = false);

    /// These replace the alpha alone.
    static void SetOpacity(Object& obj, float opacity, bool recursively = false);
    static void SetImageOpacity(Object& obj, float opacity, bool recursively = false);
    static void SetSpriteRendererOpacity(Object& obj, float opacity, bool recursively = false);
    static void SetSkeletalGraphicOpacity(Object& obj, float opacity, bool recursively = false);
    static void SetSkeletalAnimationOpacity(Object& obj, float opacity, bool recursively = false);

    /// Of what draws in the world: sprites, skeletons, particles. An unknown layer name changes nothing.
    static void SetSortingLayer(Object& obj, const std::string& layerName, bool recursively = false);
    static bool IsSortingLayerValid(const std::string& layerName);
    static void SetOrderInLayer(Object& obj, int zOrder, bool recursively = false);
    /// The order is set even when the layer name is unknown.
    static void SetSortingLayerAndOrderInLayer(Object& obj, const std::string& layerName, int zOrder,
                                               bool recursively = false);

    // The scale setters leave a depth scale of 0.
    static void SetScaleX2D(Object& obj, float scale);
    static float GetScaleX2D(const Object& obj) { return obj.scale.x; }
    static void SetScaleY2D(Object& obj, float scale);
    static float GetScaleY2D(const Object& obj) { return obj.scale.y; }
    static void SetScale2D(Object& obj, float scaleX, float scaleY);
    static void SetScale2D(Object& obj, float scale) { SetScale2D(obj, scale, scale); }

    /// Degrees anticlockwise, in the world.
    static void SetRotation2D(Object& obj, float rotation) { obj.SetWorldAngle(rotation); }
    static float GetRotation2D(const Object& obj) { return obj.worldAngle(); }

    /// What the rectangle adds to the span between its anchors.
    static void SetSize2D(Object& obj, float width, float height);
    static void SetWidth2D(Object& obj, float width);
    static void SetHeight2D(Object& obj, float height);
    static engine::Vec2 GetSize2D(const Object& obj);
    static float GetWidth2D(const Object& obj) { return GetSize2D(obj).x; }
    static float GetHeight2D(const Object& obj) { return GetSize2D(obj).y; }

    static engine::Sprite* GetSpriteRenderer(const Object& obj) { return obj.Get<engine::Sprite>(); }

    /// Measured from the lower left corner of the view of a camera centred on the origin.
    static void SetToWorldPosition(Object& obj, engine::Vec3 position);
    static void SetToWorldPosition(Object& obj, engine::Vec2 position);
    static void SetToWorldPosition(Object& obj, float x, float y) { SetToWorldPosition(obj, engine::Vec2(x, y)); }
};

}  // namespace CoreUtils::CustomSceneObjectExtension
