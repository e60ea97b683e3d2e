/*
 * Slides the panel between two heights by tweening its anchored y. Both moves are registered as
 * actions for the scene, and the round controller calls MoveShelfIntoScreen directly. Neither
 * waits for its slide: the call returns at once and the panel arrives moveDuration seconds later.
 */
#include "games/Game24/CustomShelfDown.h"

#include "engine/time/Tweens.h"

namespace Quillo {

ENGINE_COMPONENT(CustomShelfDown, "CustomShelfDown");

void CustomShelfDown::Describe(engine::Fields<CustomShelfDown>& fields) {
    fields.Add("shelf", &CustomShelfDown::shelf).Required();
    fields.Add("outOfScreenPos", &CustomShelfDown::outOfScreenPos);
    fields.Add("inScreenPos", &CustomShelfDown::inScreenPos);
    fields.Add("moveDuration", &CustomShelfDown::moveDuration);
    fields.Action("MoveShelfIntoScreen", &CustomShelfDown::MoveShelfIntoScreen);
    fields.Action("MoveShelfOutOfScreen", &CustomShelfDown::MoveShelfOutOfScreen);
}

void CustomShelfDown::MoveShelfIntoScreen() {
    engine::tween::MoveAnchoredY(*shelf, inScreenPos, moveDuration);
}

void CustomShelfDown::MoveShelfOutOfScreen() {
    engine::tween::MoveAnchoredY(*shelf, outOfScreenPos, moveDuration);
}

}  // namespace Quillo
