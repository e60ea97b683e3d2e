// A sprite's picture by name, and its size in the world.
#pragma once

#include "engine/render/Sprite.h"

namespace CoreUtils::CustomSpriteRendererExtension {

class SpriteRendererExtension {
public:
    /// An unknown name leaves the sprite without a picture.
    static void LoadAsyncResourceAssets(engine::Sprite& spriteRenderer, const std::string& name) {
        spriteRenderer.picture = engine::Picture::Load(name);
    }
    /// The upright box around it in the world, scale and turn included.
    static engine::Vec2 GetSize(const engine::Sprite& spriteRenderer) { return spriteRenderer.bounds().size(); }
    static float GetWidth(const engine::Sprite& spriteRenderer) { return GetSize(spriteRenderer).x; }
    static float GetHeight(const engine::Sprite& spriteRenderer) { return GetSize(spriteRenderer).y; }
};

}  // namespace CoreUtils::CustomSpriteRendererExtension
