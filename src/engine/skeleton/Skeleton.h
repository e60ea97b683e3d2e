// Shows an animated skeleton in the world, with its root on the object.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace engine {

class Skeleton : public Drawable, public SkeletonPlayer {
public:
    static void Describe(Fields<Skeleton>& fields);

    void Draw(DrawList& list) override;
    std::optional<Rect> LocalBounds() const override;

    Color color;

private:
    void Check() const override { CheckFields(); }
    void OnCreate() override { Join(); }
};

}  // namespace engine
