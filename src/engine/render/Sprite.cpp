/*
 * Sizes a picture, places it around its pivot and hands it to the draw list. Bounds and drawing
 * share one rectangle and one mirror transform, so they agree on what is covered.
 */
#include "engine/render/Sprite.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

Affine Mirror(const Sprite& sprite) {
    return {{sprite.flipX ? -1 : 1, 0}, {0, sprite.flipY ? -1 : 1}};
}

// The pivot is a fraction of the size and lands on the origin: 0.25 across a width of 4 spans -1
// to 3, and flipping then gives -3 to 1. The picture must be set.
Rect Unmirrored(const Sprite& sprite) {
    const Vec2 pivot = sprite.picture->pivot();
    return {-pivot * sprite.size(), (1.f - pivot) * sprite.size()};
}

}  // namespace

ENGINE_COMPONENT(Sprite, "Sprite");

void Sprite::Describe(Fields<Sprite>& fields) {
    Drawable::Describe(fields.As<Drawable>());
    fields.Add("picture", &Sprite::picture);
    fields.Add("color", &Sprite::color);
    fields.Add("flipX", &Sprite::flipX);
    fields.Add("flipY", &Sprite::flipY);
    fields.Add("width", &Sprite::width);
    fields.Add("height", &Sprite::height);
}

Vec2 Sprite::size() const {
    if (!picture) return Vec2(0);
    if (width && height) return {*width, *height};
    const Vec2 natural = picture->worldSize();
    // One ratio scales both sides: a natural 2x1 with width 4 becomes 4x2.
    if (width) return natural * (*width / natural.x);
    if (height) return natural * (*height / natural.y);
    return natural;
}

std::optional<Rect> Sprite::LocalBounds() const {
    if (!picture) return std::nullopt;
    return Mirror(*this).Bounds(Unmirrored(*this));
}

void Sprite::Draw(DrawList& list) {
    if (!picture) return;
    if (width && height) {
        list.Sliced(*picture, Unmirrored(*this), color, 1 / Picture::kUnitsPerWorldUnit, Mirror(*this));
    } else {
        list.Quad(picture.get(), Unmirrored(*this), color, Mirror(*this));
    }
}

}  // namespace engine
