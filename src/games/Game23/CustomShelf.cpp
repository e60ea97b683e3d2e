/*
 * Slides the shelf panel between two anchored heights, by default from -400 to 0 in half a second.
 * Both calls start a tween and return at once, so a caller that needs the end of the slide out
 * passes an action.
 */
#include "games/Game23/CustomShelf.h"

#include "engine/time/Tweens.h"

using namespace engine;

namespace Quillo::Game23 {

ENGINE_COMPONENT(CustomShelf, "Game23.CustomShelf");

void CustomShelf::Describe(Fields<CustomShelf>& fields) {
    fields.Add("shelf", &CustomShelf::shelf).Required();
    fields.Add("outOfScreenPos", &CustomShelf::outOfScreenPos);
    fields.Add("inScreenPos", &CustomShelf::inScreenPos);
    fields.Add("moveDuration", &CustomShelf::moveDuration);
}

void CustomShelf::MoveShelfIntoScreen(Ease ease) {
    tween::MoveAnchoredY(*shelf, inScreenPos, moveDuration).Eased(ease);
}

void CustomShelf::MoveShelfOutOfScreen(std::function<void()> action, Ease ease) {
    const Tween slide = tween::MoveAnchoredY(*shelf, outOfScreenPos, moveDuration).Eased(ease);
    // An empty function is never attached, so the panel can be sent away without a follow-up.
    if (action) slide.Then(this, std::move(action));
}

}  // namespace Quillo::Game23
