/*
 * Slides one curtain between its closed and open x. The two routines are mirror images, and
 * whichever is called last wins.
 */
#include "games/Game23/MoveCurtains.h"

#include "engine/time/Tweens.h"

using namespace engine;

namespace Quillo {

ENGINE_COMPONENT(MoveCurtains, "MoveCurtains");

void MoveCurtains::Describe(Fields<MoveCurtains>& fields) {
    fields.Add("_curtain", &MoveCurtains::_curtain).Required();
    fields.Add("_xPositionInside", &MoveCurtains::_xPositionInside);
    fields.Add("_xPositionOutside", &MoveCurtains::_xPositionOutside);
    fields.Add("_duration", &MoveCurtains::_duration);
}

Routine MoveCurtains::MoveInside() {
    Log("We ARE MOVING Inside");
    // Ends a move still under way, which would otherwise go on pulling the curtain towards the
    // other side.
    tween::Kill(_curtain->object());
    tween::MoveX(_curtain->object(), _xPositionInside, _duration);
    co_await NextFrame();
}

Routine MoveCurtains::MoveOutSide() {
    Log("We ARE MOVING Outside");
    tween::Kill(_curtain->object());
    tween::MoveX(_curtain->object(), _xPositionOutside, _duration);
    co_await NextFrame();
}

}  // namespace Quillo
