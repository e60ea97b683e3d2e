// One frame as sorted batches of textured triangles; everything on screen is drawn through it.
#pragma once

#include <span>

#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"

namespace engine {

struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};  // fractions of the picture from its bottom left
    Color color;

    bool operator==(const Vertex&) const = default;
};

class DrawList {
public:
    /// Here positions are screen pixels and `uv` fractions of the texture, both from the top left.
    struct Batch {
        std::shared_ptr<Texture> texture;  // null for plain colour
        bool grey = false;
        Rect clip;
        std::vector<Vertex> vertices;
        std::vector<int> indices;

        /// The copy of the texture whose resolution suits the size it is drawn at.
        const Bitmap* SuitableBitmap() const;
        /// How many times that copy is halved.
        int SuitableLevel() const;
        bool operator==(const Batch&) const = default;
    };

    /// Draws the loaded scenes.
    static DrawList Collect();

    // For `Drawable::Draw`. Positions are in the object's own space; a null picture is plain colour.
    void Triangles(const Picture* picture, std::span<const Vertex> vertices, std::span<const int> indices);
    /// The part `uv` of the picture stretched over `rect`, which is first mapped by `placement`.
    void Quad(const Picture* picture, Rect rect, Color color, const Affine& placement = {},
              Rect uv = {Vec2(0), Vec2(1)});
    /// Stretches only the picture's middle; a picture unit of border measures `borderScale`.
    void Sliced(const Picture& picture, Rect rect, Color color, float borderScale = 1, const Affine& placement = {});
    /// From the object's own space to screen pixels.
    const Affine& toScreen() const { return localToScreen; }
    /// From world space to the object's own, for things that stay behind when it moves.
    Affine WorldToLocal() const { return localToScreen.Inverse() * scope.worldToScreen; }

    bool LooksLike(const DrawList& other) const;

    int width = 0, height = 0;
    Color background;
    std::vector<Batch> batches;

private:
    DrawScope scope;
    Affine localToScreen;
    Material material = Material::Normal;
};

}  // namespace engine
