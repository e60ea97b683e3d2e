/*
 * Draws the skeleton's pieces and measures their bounds at one and the same scale from picture to
 * world units, so that the two agree.
 */
#include "engine/skeleton/Skeleton.h"

namespace engine {

ENGINE_COMPONENT(Skeleton, "Skeleton");

void Skeleton::Describe(Fields<Skeleton>& fields) {
    Drawable::Describe(fields.As<Drawable>());
    SkeletonPlayer::Describe(fields.As<SkeletonPlayer>());
    fields.Add("color", &Skeleton::color);
}

void Skeleton::Draw(DrawList& list) {
    DrawPieces(list, 1 / Picture::kUnitsPerWorldUnit, color);
}

std::optional<Rect> Skeleton::LocalBounds() const {
    return PieceBounds(1 / Picture::kUnitsPerWorldUnit);
}

}  // namespace engine
