/*
 * Clips the drawing scope to the rectangle of its object.
 */
#include "engine/ui/Mask.h"

namespace engine {

ENGINE_COMPONENT(Mask, "Mask");

void Mask::Modify(DrawScope& scope) const {
    scope.Clip(object(), object().rect());
}

}  // namespace engine
