/*
 * Shrinks the slot's minimum height to zero over `kCloseSeconds` as soon as it starts, and leaves
 * the object itself in place.
 */
#include "games/Game12/Game12StartItemsApprear.h"

#include "engine/time/Tweens.h"

ENGINE_COMPONENT(Quillo::Game12StartItemsApprear, "Game12StartItemsApprear");

namespace Quillo {

using namespace engine;

void Game12StartItemsApprear::Check() const {
    if (!object().Get<LayoutElement>()) throw std::runtime_error("the column's opening slot needs a LayoutElement");
}

void Game12StartItemsApprear::OnStart() {
    LayoutElement& slot = object().Require<LayoutElement>();
    // A negative minimum height counts as unset; the present height replaces it, so that there is
    // something to close from.
    if (slot.minHeight < 0) slot.minHeight = object().rect().size().y;
    tween::Field(Owner(&slot), slot.minHeight, 0.f, kCloseSeconds);
}

}  // namespace Quillo
