// Shows a picture in the world.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"

namespace engine {

class Sprite : public Drawable {
public:
    static void Describe(Fields<Sprite>& fields);

    void Draw(DrawList& list) override;
    std::optional<Rect> LocalBounds() const override;
    /// In world units, before the object's scale.
    Vec2 size() const;

    std::shared_ptr<Picture> picture;
    Color color;
    bool flipX = false, flipY = false;
    /// In world units. One alone keeps the picture's shape; both stretch it, by its slices if it has any.
    std::optional<float> width, height;
};

}  // namespace engine
