// Shows an animated skeleton in a canvas, with its root on the object. It is touched on the object's rectangle.
#pragma once

#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"

namespace engine {

class UiSkeleton : public Graphic, public SkeletonPlayer {
public:
    static void Describe(Fields<UiSkeleton>& fields);

    void Draw(DrawList& list) override;
    /// The object's rectangle, or without one that around the pictures.
    std::optional<Rect> LocalBounds() const override;

private:
    void Check() const override { CheckFields(); }
    void OnCreate() override { Join(); }
};

}  // namespace engine
