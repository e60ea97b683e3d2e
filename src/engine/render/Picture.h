// Something to show: a cooked drawing or a region of a texture, with its size, pivot and slices.
#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// Sizes are in picture units: one is a UI unit, and a hundred are a world unit.
class Picture {
public:
    static constexpr float kUnitsPerWorldUnit = 100;

    /// The borders that keep their size when the picture is stretched.
    struct Slices {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool any() const { return left + top + right + bottom > 0; }
    };

    /// Null for an unknown name. Nothing is decoded until the picture is drawn.
    static std::shared_ptr<Picture> Load(const std::string& name);
    static std::vector<std::string> Names();
    /// The whole texture. A texture cut from a picture keeps its scale with that picture's `pixelsPerUnit()`.
    static std::shared_ptr<Picture> Create(std::shared_ptr<Texture> texture, Vec2 pivot = Vec2(0.5f),
                                           float pixelsPerUnit = 1);
    /// `region` is in pixels from the texture's bottom left.
    static std::shared_ptr<Picture> Create(std::shared_ptr<Texture> texture, Rect region, Vec2 pivot,
                                           float pixelsPerUnit = 1);
    /// Whether loading a picture starts decoding it in the background; worthwhile only with a window.
    static void SetPrefetching(bool value);

    /// The last segment of the asset's name.
    std::string name() const { return assetName.substr(assetName.rfind('/') + 1); }
    const std::string& fullName() const { return assetName; }
    Vec2 size() const { return units; }
    Vec2 worldSize() const { return units / kUnitsPerWorldUnit; }
    /// Fractions of the size, from the bottom left.
    Vec2 pivot() const { return origin; }
    const Slices& slices() const { return borders; }
    /// The whole texture behind the picture, at full resolution.
    const std::shared_ptr<Texture>& texture() const { return full; }
    float pixelsPerUnit() const { return full->width() * area.size().x / units.x; }

    /// The texture that suits this screen, and the picture's place in it as fractions.
    const std::shared_ptr<Texture>& drawnTexture() const { return drawn; }
    Rect region() const { return area; }

private:
    std::string assetName;
    Vec2 units{0}, origin{0.5f};
    Slices borders;
    std::shared_ptr<Texture> full, drawn;
    Rect area{Vec2(0), Vec2(1)};
};

}  // namespace engine
