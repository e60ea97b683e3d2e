/*
 * Draws the pieces at one unit per picture unit, tinted with the graphic's colour, and measures
 * them only when the object's size is zero.
 */
#include "engine/skeleton/UiSkeleton.h"

namespace engine {

ENGINE_COMPONENT(UiSkeleton, "UiSkeleton");

void UiSkeleton::Describe(Fields<UiSkeleton>& fields) {
    Graphic::Describe(fields.As<Graphic>());
    SkeletonPlayer::Describe(fields.As<SkeletonPlayer>());
}

void UiSkeleton::Draw(DrawList& list) {
    DrawPieces(list, 1, ShownColor());
}

std::optional<Rect> UiSkeleton::LocalBounds() const {
    return object().size() == Vec2(0) ? PieceBounds(1) : Graphic::LocalBounds();
}

}  // namespace engine
